/*
 * Works off a queue of scene loads and unloads strictly from the front, so a change that is not
 * ready holds back those behind it. Public calls only append a change; ApplyChanges does the
 * building and destroying. A plain load is queued with its builder, while a background load gets
 * it from a worker coroutine, and both count as ready at kReady.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/core/Heap.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Scenes::Register(const std::string& name, Builder build) {
    // The builder becomes a preparer without work of its own, so both kinds of scene take the same
    // path.
    RegisterPrepared(name, [build = std::move(build)] { return build; });
}

void Scenes::RegisterPrepared(const std::string& name, Preparer prepare) {
    known_.insert_or_assign(name, std::move(prepare));
}

const Scenes::Preparer& Scenes::PreparerOf(const std::string& name) const {
    const auto found = known_.find(name);
    if (found == known_.end()) throw std::runtime_error("there is no scene \"" + name + "\"");
    return found->second;
}

std::shared_ptr<Scenes::Change> Scenes::Queue(const std::string& name, LoadMode mode) {
    const auto change = std::make_shared<Change>();
    change->name = name;
    change->mode = mode;
    return changes_.emplace_back(change);
}

void Scenes::Load(const std::string& name, LoadMode mode) {
    // Runs before anything is queued, so an unknown name or a failing preparer throws to the
    // caller and leaves the queue as it was.
    Builder build = PreparerOf(name)();
    const auto change = Queue(name, mode);
    change->build = std::move(build);
    change->progress = SceneLoad::kReady;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name, LoadMode mode) {
    const Preparer& prepare = PreparerOf(name);
    // Queued before the worker starts, which fixes the load's place in the order however long the
    // preparation takes.
    auto change = Queue(name, mode);
    StartWorkerToFinish("Load scene", Priority::Normal, Prepare(change, prepare));
    return change;
}

Routine Scenes::Prepare(std::shared_ptr<Change> change, Preparer prepare) {
    try {
        change->build = co_await unlocked(std::move(prepare));
    } catch (const std::exception&) {
        change->error = std::current_exception();
    }
    // Reached after a failure too; otherwise the change would block the queue and its error would
    // never be rethrown.
    change->progress = SceneLoad::kReady;
}

void Scenes::Unload(const std::string& name) {
    const auto change = Queue(name, LoadMode::Beside);
    change->unload = true;
    change->progress = SceneLoad::kReady;
}

bool Scenes::IsLoaded(const std::string& name) const {
    return std::any_of(loaded_.begin(), loaded_.end(), [&](const auto& root) { return root->name == name; });
}

Object& Scenes::ActiveRoot() const {
    return loaded_.empty() ? Engine::Current().Root() : *loaded_.back();
}

void Scenes::KeepAcrossScenes(Object& object) {
    object.SetParent(Engine::Current().Root());
}

void Scenes::ApplyChanges() {
    while (!changes_.empty()) {
        const std::shared_ptr<Change> change = changes_.front();
        if (change->progress < SceneLoad::kReady || !change->allowActivation) return;
        // Removed before the rethrow, or the same failed change would throw again on the next
        // call.
        changes_.pop_front();
        if (change->error) std::rethrow_exception(change->error);
        change->unload ? UnloadNow(change->name) : Activate(*change);
        // Frees what the builder captured, even if a caller still holds the change.
        change->build = nullptr;
        change->progress = 1;
        change->isDone = true;
    }
}

void Scenes::Activate(const Change& change) {
    while (change.mode == LoadMode::Single && !loaded_.empty()) UnloadNow(std::string(loaded_.back()->name));
    Build(Engine::Current().Root(), change.name, [&](Object& root) {
        // Listed before the builder runs, so templates instantiated by the builder without a
        // parent land in this scene.
        loaded_.emplace_back(root);
        change.build(root);
    });
    sceneLoaded.Emit(change.name);
}

void Scenes::UnloadNow(const std::string& name) {
    const auto found =
        std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& root) { return root->name == name; });
    if (found == loaded_.end()) return;
    // Taken before the erase, which invalidates the iterator.
    Object& root = **found;
    loaded_.erase(found);

    Engine& engine = Engine::Current();
    engine.GetWorkers().Leave(root);
    root.Destroy();
    // Destroys at once instead of at the end of the frame, so listeners of sceneUnloaded run after
    // the OnDestroy handlers.
    engine.GetScheduler().DestroyDoomed();
    sceneUnloaded.Emit(name);
    heap::ReleaseFree();
}

}  // namespace engine
