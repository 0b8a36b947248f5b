/*
 * Fits the root of an element tree to the screen, and keeps open flyouts in a list of their own
 * that is drawn after the tree and hit before it.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/text/RichText.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/widgets/Label.h"

namespace ui {

void Canvas::Awake() {
    engine::Use<EventSystem>().Add(*this);
}

float Canvas::Scale() const {
    const Vec2 ratio = glm::max(engine::Use<engine::Screen>().Size(), Vec2(1)) / kReferenceSize;
    const float ownScale = Owner().transform.localScale.x;
    // On a screen of 1920 by 720 the ratios are 1.5 and 1. The smaller one gives a scale of 1, and
    // the canvas becomes 1920 units wide.
    if (!matchWidthOrHeight) return ownScale * std::min(ratio.x, ratio.y);
    return ownScale * std::pow(ratio.x, 1 - *matchWidthOrHeight) * std::pow(ratio.y, *matchWidthOrHeight);
}

Rect Canvas::Fit() {
    if (std::exchange(textGeneration_, engine::TextGeneration()) != engine::TextGeneration()) {
        Owner().ForEach<Label>([](Label& label) { label.Reshape(); });
    }
    const Vec2 size = engine::Use<engine::Screen>().Size() / Scale();
    SetSize(size);
    return {Vec2(0), size};
}

void Canvas::Draw(engine::Painter& painter, const Rect& rect, Color inherited) {
    Element::Draw(painter, rect, inherited);
    for (Element* flyout : flyouts_) flyout->Draw(painter, flyout->CanvasRect(), inherited);
}

void Canvas::HitTest(Vec2 point, const Rect& rect, std::vector<Element*>& hits) {
    // Only the topmost flyout is asked; those under it get no hits while it is open.
    if (!flyouts_.empty()) flyouts_.back()->HitTest(point, flyouts_.back()->CanvasRect(), hits);
    Element::HitTest(point, rect, hits);
}

void Canvas::Walk(const std::function<void(Element&)>& visit) {
    Element::Walk(visit);
    for (Element* flyout : flyouts_) flyout->Walk(visit);
}

}  // namespace ui
