/*
 * Scrolls the first child vertically inside a clipped view. ArrangeChildren stores the heights of
 * view and content, and MoveContent clamps the position against them, so every scroll ends there.
 * Canvas y grows upwards: a larger position lifts the content and lowers the thumb. A touch drag
 * also leaves a speed, which Update spends as a glide.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"

namespace ui {
namespace {

constexpr float kBarWidth = 4;
constexpr float kGutter = 12;
constexpr float kShortestThumb = 32;
constexpr float kWheelStep = 72;
/// The share of its speed that a flung list still has after a second.
constexpr float kGlide = 0.05f;
constexpr float kSlowest = 10;

}  // namespace

float ScrollView::ContentHeight(float width) {
    return Children().empty() ? 0 : MeasureHeight(*Children().front(), width);
}

void ScrollView::ArrangeChildren(Vec2 size) {
    if (Children().empty()) return;
    // Content that overflows at full width is narrowed to clear the bar, then measured again, as
    // wrapping may make it taller.
    const float width = ContentHeight(size.x) > size.y + 0.5f ? size.x - kGutter : size.x;
    viewHeight_ = size.y;
    // Never less than the view, so that the upper bound of the clamp in MoveContent does not fall
    // below zero.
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
    // With a view from 0 to 100 and a grown rectangle from -36 to -4, the position rises by 36. An
    // element already in view adds nothing.
    ScrollTo(position_ + std::max(view.min.y - rect.min.y, 0.0f) - std::max(rect.max.y - view.max.y, 0.0f));
}

bool ScrollView::OnDrag(Vec2 start, Vec2 step) {
    if (contentHeight_ <= viewHeight_) return false;
    const bool onBar = start.x > CanvasRect().max.x - kGutter;
    const float travel = std::max(viewHeight_ - ThumbLength(), 1.0f);
    // For a view of 200 and content of 800 the thumb is 50 long and travels 150 while the content
    // travels 600, so each unit dragged on the bar scrolls 4.
    ScrollTo(position_ + (onBar ? -step.y * (contentHeight_ - viewHeight_) / travel : step.y));
    const bool flings = !onBar && engine::Use<engine::Input>().IsPointerTouch();
    speed_ = flings ? step.y / std::max(engine::Time::UnscaledDelta(), 0.001f) : 0;
    return true;
}

void ScrollView::Update() {
    if (std::abs(speed_) < kSlowest) return;
    const auto& input = engine::Use<engine::Input>();
    if (input.WasPressed(engine::MouseButton::Left)) speed_ = 0;
    if (input.IsHeld(engine::MouseButton::Left)) return;
    ScrollTo(position_ + speed_ * engine::Time::UnscaledDelta());
    // Raising to the frame time makes the slowdown independent of the frame rate: 1000 falls to 50
    // after one second.
    speed_ *= std::pow(kGlide, engine::Time::UnscaledDelta());
}

float ScrollView::ThumbLength() const {
    // Both callers first make sure that the content is taller than the view, which keeps the
    // divisor above zero.
    return std::max(viewHeight_ * viewHeight_ / contentHeight_, kShortestThumb);
}

bool ScrollView::OnWheel(float steps) {
    ScrollTo(position_ - steps * kWheelStep);
    return true;
}

void ScrollView::Draw(engine::Painter& painter, const Rect& rect, Color inherited) {
    Element::Draw(painter, rect, inherited);
    if (contentHeight_ <= viewHeight_ + 0.5f || opacity <= 0) return;
    const float length = ThumbLength();
    const float top = rect.max.y - (viewHeight_ - length) * position_ / (contentHeight_ - viewHeight_);
    painter.Fill({{rect.max.x - kBarWidth, rect.min.y}, rect.max}, color::kDivider, kBarWidth / 2);
    painter.Fill({{rect.max.x - kBarWidth, top - length}, {rect.max.x, top}}, color::kBorderHover,
                 kBarWidth / 2);
}

}  // namespace ui
