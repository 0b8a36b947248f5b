#include "engine/ui/Spotlight.h"

namespace ui {

void Mirror::Draw(engine::Painter& painter, const Rect& /*rect*/, Color inherited) {
    constexpr float kMargin = 5;
    if (!HasSource()) return;
    const Rect halo = source->VisibleRect().Grown(kMargin);
    painter.Box(halo, {color::kPanel, kPanelRadius, color::kAccent, 2});
    painter.PushClip(halo);
    source->Draw(painter, source->CanvasRect(), inherited);
    painter.Pop();
}

void Mirror::HitTest(Vec2 point, const Rect& /*rect*/, std::vector<Element*>& hits) {
    if (!ignoresPointer && HasSource()) source->HitTest(point, source->CanvasRect(), hits);
}

// Since EventSystem::Reachable drops what precedes a modal element, a source behind one can be
// reached again through a mirror that is walked after it.
void Mirror::Walk(const std::function<void(Element&)>& visit) {
    if (!ignoresPointer && HasSource()) source->Walk(visit);
}

float StandIn::ContentWidth() {
    return lifted ? lifted->NaturalWidth() : 0;
}

float StandIn::ContentHeight(float width) {
    return lifted ? MeasureHeight(*lifted, width) : 0;
}

void Lift(Element& element, engine::Object& layer) {
    engine::Object& object = element.Owner();
    if (!element.standIn_) {
        auto& standIn = object.Parent()->AddChild().Add<StandIn>();
        standIn.lifted = element;
        standIn.offset = element.offset;
        standIn.EditLayout() = element.GetLayout();
        standIn.EditLayout().padding = {};
        standIn.Owner().SetSiblingIndex(object.SiblingIndex());
        element.standIn_ = standIn;
        element.lifted_ = true;
    }
    object.SetParent(layer);
    element.Invalidate();
}

void PutBack(Element& element) {
    if (!std::exchange(element.lifted_, false)) return;
    const engine::Handle<Element> standIn = std::exchange(element.standIn_, {});
    if (!standIn) return element.Owner().Destroy();
    element.Owner().SetParent(*standIn->Owner().Parent());
    element.Owner().SetSiblingIndex(standIn->Owner().SiblingIndex());
    standIn->Hide();
    standIn->Owner().Destroy();
}

}  // namespace ui
