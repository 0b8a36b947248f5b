#pragma once

#include "engine/ui/Element.h"

namespace ui {

/// A control that can have the focus.
class Selectable : public Element {
public:
    engine::Signal<> onSelect;

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void Select();
    bool HasFocus() const;

protected:
    friend class EventSystem;

    bool TakesPresses() const override { return true; }
    void OnPress(bool down) override;
    void OnClick() override;
    virtual void OnSubmit() { OnClick(); }
    virtual void OnFocus(bool focused);
    /// Whether it uses this arrow itself; if not, the focus moves on.
    virtual bool OnStep(Vec2 /*direction*/) { return false; }
    virtual bool TakesText() const { return false; }

    bool IsPressed() const { return pressed_; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

/// Anything that is pressed. Its kind and state give its colours, and the ink of what it holds.
class Button : public Selectable {
public:
    enum class Kind {
        Normal,
        Main,
        Flat,  ///< No surface at rest: the rail, rows of a list, small icons.
        Tab,   ///< Flat, and marked as the current choice while it is not interactable.
        Card,
    };

    Kind kind = Kind::Normal;
    bool selected = false;
    /// The look of a filter that is switched off.
    bool dimmed = false;

    /// As if the player had pressed it.
    void Click() { OnClick(); }

    void Draw(engine::Painter& painter, const Rect& rect, Color inherited) override;

private:
    struct Look {
        Color fill;
        Color border;
        Color ink;

        bool operator==(const Look&) const = default;
    };

    void OnClick() override;
    Look TargetLook() const;
    Look BlendedLook();

    Look from_, to_, shown_;
    double changedAt_ = 0;
    std::optional<double> drawnAt_;
};

}  // namespace ui
