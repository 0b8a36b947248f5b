#pragma once

#include "engine/ui/Element.h"

namespace ui {

/// Hangs below its parent, or above it where there is no room, over everything else on the canvas and clipped
/// by nothing. It is modal: a press beside it, like Escape, only raises `onCancel`.
class Flyout : public Element {
public:
    Flyout() { isModal = true; }

    Rect ClipRect() override;
    void HitTest(Vec2 point, const Rect& rect, std::vector<Element*>& hits) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Rect RectIn(const Rect& parentRect) override;
    bool IsAloft() const override { return true; }
    bool TakesPresses() const override { return true; }
    void OnPress(bool down) override;
};

}  // namespace ui
