#pragma once

#include "engine/scene/System.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Input;
}

namespace ui {

class Label;
class Selectable;

/// Draws the canvases, and brings them the pointer, the keyboard and the gamepad.
class EventSystem : public engine::System {
public:
    EventSystem();

    /// Ties a label to a text key. The engine knows no languages, so the application supplies this.
    std::function<void(Label&, const std::string& key)> localize;
    /// After any button has been pressed.
    engine::Signal<> buttonPressed;
    /// Escape or the gamepad's back button, when no modal element is shown.
    engine::Signal<> cancelled;

    void Add(Canvas& canvas) { canvases_.emplace_back(canvas); }

    /// Every element under a screen position that stops the pointer, topmost first.
    std::vector<Element*> Raycast(Vec2 screenPosition);
    /// Whether the pointer, at this screen position, would find nothing else lying over `element`.
    bool Reaches(const Element& element, Vec2 screenPosition);
    /// Calls `visit` with everything that is shown, in drawing order.
    void Walk(const std::function<void(Element&)>& visit);

    Selectable* Selected() const;
    void Select(Selectable* control);
    /// The focus ring shows only once the keyboard or the gamepad has been used.
    bool ShowsFocus() const { return showsFocus_; }

    /// While a text field has the focus, letters are not shortcuts.
    bool IsTyping() const;

    void BeginFrame() override;

private:
    std::vector<Canvas*> ShownCanvases();
    void Draw(engine::Painter& painter);
    void DrawFocusRing(engine::Painter& painter, Selectable& control);

    void UpdateHover(Element* hit);
    void Press(Element* hit);
    void Drag();
    void Release(Element* hit);

    void HandleKeys();
    Vec2 NavigationStep();
    std::vector<Selectable*> Reachable();
    void Navigate(Vec2 direction);
    void Cycle(int step);
    void Cancel();

    engine::Input& input_;
    std::vector<engine::Handle<Canvas>> canvases_;
    std::vector<engine::Handle<Element>> hovered_;
    engine::Handle<Element> touched_, pressed_, dragged_;
    engine::Handle<Selectable> selected_;
    Vec2 pressPosition_{0};
    double nextStickStep_ = 0;
    bool showsFocus_ = false;
};

}  // namespace ui
