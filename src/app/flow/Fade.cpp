/*
 * Drives an overlay from clear to opaque, changes the scene behind it and clears it again on
 * request. Update moves the opacity towards `current`; on first reaching 0.99 it runs the callback
 * and starts the loading routine. The overlay then stays until Deactive turns it towards 0. The
 * shared list also decides whether the renderer may skip the world.
 */
#include "app/flow/Fade.h"

#include "app/flow/EmptyLoading.h"
#include "app/flow/SceneNames.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Label.h"

namespace airline {
namespace {

constexpr float kClear = 0.01f;
constexpr float kOpaque = 0.99f;
constexpr float kPauseBeforeLoading = 0.1f;
constexpr float kLongestClose = 3;

/// Lets the renderer skip the world for as long as an overlay hides it.
void ReportCover() {
    // Dead handles go first, since the test below reads each overlay's image. Overlays that
    // Deactive took off the list no longer count as cover, so they can clear over a drawn world.
    engine::EraseDead(Fade::list);
    const auto covers = [](const auto& fade) { return fade->image->opacity >= kOpaque; };
    engine::Use<engine::Renderer>().SetWorldCovered(std::ranges::any_of(Fade::list, covers));
}

}  // namespace

Fade& Fade::Create() {
    return engine::Use<engine::Resources>().Load(kResource).Instantiate().Get<Fade>();
}

Fade& Fade::ChangeScene(std::string from, std::string to) {
    Fade& fade = Create();
    fade.Active();
    // The overlay itself loads just the empty scene; the real target waits here for EmptyLoading.
    EmptyLoading::loadScene = std::move(to);
    fade.loadingSceneName = scene::kEmpty;
    fade.unloadingSceneName = std::move(from);
    return fade;
}

void Fade::Active() {
    current = 1;
    active = kFadingIn;
}

void Fade::Close() {
    current = 0;
    active = kClosing;
    StartRoutine(_Close());
}

void Fade::Deactive() {
    for (const auto& fade : std::exchange(list, {})) {
        if (fade) fade->Close();
    }
}

void Fade::SetLabel(const std::string& label) {
    for (const auto& fade : list) fade->text->SetText(label);
}

void Fade::SetActiveLoading(bool isShown) {
    for (const auto& fade : list) fade->loading->SetActive(isShown);
}

engine::Routine Fade::StartLoadScene() {
    co_await engine::RealSeconds(kPauseBeforeLoading);
    // Without a scene name the overlay's work is `_event` alone, as in the boot scene.
    if (loadingSceneName.empty()) co_return;
    const auto load =
        engine::Use<engine::Scenes>().LoadInBackground(loadingSceneName, engine::LoadMode::Beside);
    co_await engine::Until([&load] { return load->isDone; });
    co_await engine::NextFrame();
    engine::Use<engine::Scenes>().Unload(unloadingSceneName);
}

void Fade::Awake() {
    engine::Scenes::KeepAcrossScenes(Owner());
}

void Fade::Start() {
    image = Owner().Get<ui::Element>();
    Active();
    list.emplace_back(this);
    text->SetText("");
}

void Fade::Update() {
    if (std::exchange(debugClose, false)) Deactive();
    // With a `fadeTime` of 14 at 60 frames a second, each frame closes about 23% of the gap.
    image->opacity = engine::Lerp(image->opacity, current, engine::Time::UnscaledDelta() * fadeTime);
    ReportCover();

    if (active == kClosing && image->opacity <= kClear) Owner().Destroy();
    // `_ev` is tested last, so it is spent only once the overlay is opaque, and the work runs a
    // single time.
    if (active == kFadingIn && image->opacity >= kOpaque && std::exchange(_ev, false)) {
        if (_event) _event();
        StartRoutine(StartLoadScene());
    }
}

void Fade::OnDestroy() {
    std::erase(list, this);
    ReportCover();
}

engine::Routine Fade::_Close() {
    co_await engine::RealSeconds(kLongestClose);
    Owner().Destroy();
    engine::Time::SetScale(1);
}

}  // namespace airline
