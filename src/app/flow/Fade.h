#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace ui {
class Element;
class Label;
}  // namespace ui

namespace airline {

/// The overlay behind which scenes change. It fades in by itself, does its work once it is opaque, and stays
/// until the new scene closes it. It runs in real time, so a paused game still fades. Main thread only.
class Fade : public engine::Component {
public:
    enum State { kNotStarted = -1, kFadingIn, kClosing };

    static constexpr auto kResource = "UI/CanvasFade";

    /// The overlays that have started and are not closing.
    static inline std::vector<engine::Handle<Fade>> list;

    /// The share of the remaining gap that is closed in a second.
    float fadeTime = 1;
    /// Its opacity is the overlay's.
    engine::Handle<ui::Element> image;
    /// The opacity that it is heading for.
    float current = 0;
    State active = kNotStarted;
    /// Set by a developer to close every overlay.
    bool debugClose = false;

    /// Once opaque, it runs `_event`, loads the one scene beside the others and unloads the other.
    std::function<void()> _event;
    bool _ev = true;
    std::string loadingSceneName;
    std::string unloadingSceneName;

    engine::Handle<ui::Label> text;
    engine::Handle<engine::Object> loading;

    static Fade& Create();
    /// Makes an overlay that leads from one scene to another by way of the empty one.
    static Fade& ChangeScene(std::string from, std::string to);

    void Active();
    void Close();
    /// Closes every overlay that has started.
    static void Deactive();

    static void SetLabel(const std::string& label);
    static void SetActiveLoading(bool isShown);

    engine::Routine StartLoadScene();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine _Close();
};

/// The resource behind Fade::kResource.
void BuildFade(engine::Object& object);

}  // namespace airline
