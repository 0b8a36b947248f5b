#include "engine/ui/widgets/ScrollView.h"

namespace ui {
namespace {

constexpr float kBarWidth = 4;
constexpr float kGutter = 12;
constexpr float kShortestThumb = 32;
constexpr float kWheelStep = 72;

}  // namespace

float ScrollView::ContentHeight(float width) {
    return Children().empty() ? 0 : MeasureHeight(*Children().front(), width);
}

void ScrollView::ArrangeChildren(Vec2 size) {
    if (Children().empty()) return;
    const float width = ContentHeight(size.x) > size.y + 0.5f ? size.x - kGutter : size.x;
    viewHeight_ = size.y;
    contentHeight_ = std::max(ContentHeight(width), size.y);
    Place(*Children().front(), {0, 0}, {width, contentHeight_});
    MoveContent(position_);
}

void ScrollView::MoveContent(float position) {
    position_ = std::clamp(position, 0.0f, contentHeight_ - viewHeight_);
    Children().front()->offset.y = position_;
}

void ScrollView::ScrollTo(float position) {
    if (Children().empty()) return;
    Children().front()->CanvasRect();
    MoveContent(position);
}

void ScrollView::Reveal(Element& inside) {
    const Rect view = CanvasRect();
    const Rect rect = inside.CanvasRect().Grown(kGutter / 2);
    ScrollTo(position_ + std::max(view.min.y - rect.min.y, 0.0f) - std::max(rect.max.y - view.max.y, 0.0f));
}

bool ScrollView::OnDrag(Vec2 start, Vec2 step) {
    if (contentHeight_ <= viewHeight_) return false;
    const bool onBar = start.x > CanvasRect().max.x - kGutter;
    ScrollTo(position_ + (onBar ? -step.y * contentHeight_ / viewHeight_ : step.y));
    return true;
}

bool ScrollView::OnWheel(float steps) {
    ScrollTo(position_ - steps * kWheelStep);
    return true;
}

void ScrollView::Draw(engine::Painter& painter, const Rect& rect, Color inherited) {
    Element::Draw(painter, rect, inherited);
    if (contentHeight_ <= viewHeight_ + 0.5f || opacity <= 0) return;
    const float length = std::max(viewHeight_ * viewHeight_ / contentHeight_, kShortestThumb);
    const float top = rect.max.y - (viewHeight_ - length) * position_ / (contentHeight_ - viewHeight_);
    painter.Fill({{rect.max.x - kBarWidth, rect.min.y}, rect.max}, color::kDivider, kBarWidth / 2);
    painter.Fill({{rect.max.x - kBarWidth, top - length}, {rect.max.x, top}}, color::kBorderHover,
                 kBarWidth / 2);
}

}  // namespace ui
