/*
 * Runs callbacks later by starting the routine After on the one Core component. The static
 * functions differ only in what they wait for: real seconds, ends of frames, or an object that
 * goes inactive. They go through `instance`, so a Core must have awoken before the first call.
 */
#include "app/util/Core.h"

#include "engine/scene/Scenes.h"

namespace airline {
namespace {

// The parameters are taken by value because the routine outlives the call that started it. An
// empty callback is skipped after the wait.
engine::Routine After(engine::Wait wait, int times, Core::Callback callback) {
    for (int i = 0; i < times; ++i) co_await engine::Wait(wait);
    if (callback) callback();
}

engine::Template FindTemplate(const std::string& path) {
    try {
        return engine::Use<engine::Resources>().Load(path);
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace

bool Core::isMenu() {
    return engine::Use<engine::Scenes>().ActiveRoot().name == "main_menu";
}

void Core::AsyncLoad(std::string path, std::function<void(engine::Template)> callback) {
    // The template is loaded inside the callback, at the end of the frame. The integer 1 selects
    // the overload that counts frames; 1.0f would wait a second.
    Delay([path = std::move(path), callback = std::move(callback)] { callback(FindTemplate(path)); }, 1);
}

void Core::AsyncLoad_Sprite(const std::string& path, std::function<void(engine::Sprite)> callback) {
    const engine::Sprite sprite = engine::Sprite::File(path);
    Delay([sprite, callback = std::move(callback)] { callback(sprite.Exists() ? sprite : engine::Sprite()); },
          1);
}

engine::RoutineHandle Core::Delay(Callback callback, float seconds) {
    return instance->StartRoutine(After(engine::RealSeconds(seconds), 1, std::move(callback)));
}

engine::RoutineHandle Core::Delay(Callback callback, int frames) {
    return instance->StartRoutine(After(engine::EndOfFrame(), frames, std::move(callback)));
}

engine::RoutineHandle Core::WaitObjDeactive(Callback callback, engine::Handle<engine::Object> object) {
    // An object that is already gone counts as inactive, so the wait cannot hang on an empty
    // handle.
    const auto isOff = [object = std::move(object)] { return !object || !object->IsActive(); };
    return instance->StartRoutine(After(engine::Until(isOff), 1, std::move(callback)));
}

}  // namespace airline
