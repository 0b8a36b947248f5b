/*
 * Turns presses, drags and direction steps into a value within a range. They all end in SetValue,
 * which clamps, rounds and emits the signal on a real change. FollowPointer and Paint use the same
 * inset at both ends, so the knob lands under the pointer.
 */
#include "engine/ui/widgets/Slider.h"

namespace ui {
namespace {

constexpr float kKnobRadius = 10;
constexpr float kTrackHeight = 6;
constexpr float kKeyboardSteps = 20;

}  // namespace

void Slider::SetValue(float value) {
    // Written so that a NaN fails the comparison and becomes the minimum.
    const float held = value > min_ ? std::min(value, max_) : min_;
    // Capped before the floor: with a maximum of 4.5, a held 4.5 gives 4 and not 5.
    const float settled = wholeNumbers ? std::floor(std::min(held + 0.5f, max_)) : held;
    if (std::exchange(value_, settled) != settled) onValueChanged.Emit(settled);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    // A reversed range collapses to its minimum.
    max_ = max > min ? max : min;
    SetValue(value_);
}

void Slider::OnPress(bool down) {
    Selectable::OnPress(down);
    if (down) FollowPointer();
}

bool Slider::OnDrag(Vec2 /*start*/, Vec2 /*step*/) {
    FollowPointer();
    return true;
}

bool Slider::OnStep(Vec2 direction) {
    // A whole-number range of 0 to 10 would give steps of 0.5, so they are raised to 1.
    const float step = std::max((max_ - min_) / kKeyboardSteps, wholeNumbers ? 1.0f : 0.0f);
    if (IsInteractable()) SetValue(value_ + direction.x * step);
    return direction.x != 0;
}

void Slider::FollowPointer() {
    const Rect rect = CanvasRect();
    // On a slider 220 wide, a pointer 60 from the left gives 50 / 200, a quarter. Values beyond 0
    // to 1 are left for SetValue to clamp.
    const float along = (Pointer().x - rect.min.x - kKnobRadius) / (rect.Width() - 2 * kKnobRadius);
    if (IsInteractable()) SetValue(engine::Lerp(min_, max_, along));
}

void Slider::Paint(engine::Painter& painter, const Rect& rect, Color /*color*/) {
    const Rect track = Rect::Around(rect.Center(), {rect.Width() - 2 * kKnobRadius, kTrackHeight});
    const Vec2 knob(engine::Lerp(track.min.x, track.max.x, max_ > min_ ? (value_ - min_) / (max_ - min_) : 0),
                    rect.Center().y);
    painter.Fill(track, color::kTrack, kTrackHeight / 2);
    painter.Fill({track.min, {knob.x, track.max.y}}, IsInteractable() ? color::kAccent : color::kDisabled,
                 kTrackHeight / 2);
    painter.Circle(knob, kKnobRadius, IsHovered() || IsPressed() ? color::kAccentEdge : color::kText,
                   color::kPanel, 2);
}

}  // namespace ui
