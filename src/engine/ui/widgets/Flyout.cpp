/*
 * Registers itself with its canvas while enabled, and is placed and clipped by the canvas's area
 * instead of its parent's.
 */
#include "engine/ui/widgets/Flyout.h"

#include "engine/ui/Canvas.h"

namespace ui {

void Flyout::OnEnable() {
    GetCanvas().flyouts_.emplace_back(this);
}

void Flyout::OnDisable() {
    std::erase(GetCanvas().flyouts_, this);
}

Rect Flyout::ClipRect() {
    return GetCanvas().Fit();
}

void Flyout::HitTest(Vec2 point, const Rect& rect, std::vector<Element*>& hits) {
    // A point outside still hits the flyout itself, so that a press beside it can arrive at
    // OnPress.
    rect.Contains(point) ? Element::HitTest(point, rect, hits) : hits.push_back(this);
}

void Flyout::OnPress(bool down) {
    if (!down && !CanvasRect().Contains(Pointer())) onCancel.Emit();
}

Rect Flyout::RectIn(const Rect& parentRect) {
    constexpr float kDistance = 4;
    const Rect screen = GetCanvas().Fit().Grown(-kGap);
    const float below = parentRect.min.y - kDistance - screen.min.y;
    const float above = screen.max.y - parentRect.max.y - kDistance;
    const float width = std::min(std::max(NaturalWidth(), parentRect.Width()), screen.Width());
    // With 96 free below, 456 above and a content of 300, the height stays 300 and the flyout goes
    // above; a content of 80 goes below.
    const float height = std::min(HeightFor(width), std::max(below, above));
    const float x = std::max(std::min(parentRect.min.x, screen.max.x - width), screen.min.x);
    SetSize({width, height});
    return Rect::FromSize(
        {x, height <= below ? parentRect.min.y - kDistance - height : parentRect.max.y + kDistance},
        {width, height});
}

}  // namespace ui
