#include "engine/ui/widgets/Button.h"

#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"

namespace ui {

void Selectable::Select() {
    engine::Use<EventSystem>().Select(this);
}

bool Selectable::HasFocus() const {
    return engine::Use<EventSystem>().Selected() == this;
}

void Selectable::OnPress(bool down) {
    pressed_ = down && interactable_;
    if (interactable_) Element::OnPress(down);
}

void Selectable::OnClick() {
    if (interactable_) Element::OnClick();
}

void Selectable::OnFocus(bool focused) {
    if (focused) onSelect.Emit();
}

void Selectable::PaintFocusRing(engine::Painter& painter, const Rect& rect, float radius) const {
    constexpr float kReach = 5;
    if (!engine::Use<EventSystem>().ShowsFocus() || !HasFocus()) return;
    painter.Box(rect.Grown(kReach), {engine::kClear, radius + kReach, color::kText, 2});
}

void Button::OnClick() {
    if (!IsInteractable()) return;
    Selectable::OnClick();
    engine::Use<EventSystem>().buttonPressed.Emit();
}

Button::Look Button::TargetLook() const {
    using namespace color;
    const bool flat = kind == Kind::Flat || kind == Kind::Tab;
    if (kind == Kind::Card && selected) return {kCard, kAccent, kAccent};
    if (selected || (kind == Kind::Tab && !IsInteractable())) return {kSelected, kSelectedBorder, kAccent};
    if (!IsInteractable())
        return flat ? Look{kCard.WithAlpha(0), kTrack.WithAlpha(0), kDisabled}
                    : Look{kCard, kTrack, kDisabled};
    if (kind == Kind::Main)
        return {IsPressed() ? kAccentPressed : IsHovered() ? kAccentHover : kAccent, kAccentEdge, kOnAccent};
    if (IsPressed()) return {kCard, kBorderHover, kText};
    if (IsHovered())
        return {kind == Kind::Card ? kControl : kControlHover, kBorderHover, dimmed ? kDisabled : kText};
    if (dimmed) return {kCard, kTrack, kDisabled};
    if (flat) return {kControlHover.WithAlpha(0), kBorderHover.WithAlpha(0), kSecondary};
    return kind == Kind::Card ? Look{kCard, kTrack, kText} : Look{kControl, kBorder, kText};
}

void Button::Draw(engine::Painter& painter, const Rect& rect, Color /*inherited*/) {
    constexpr float kSelectedCardOutline = 2.5f;
    if (opacity <= 0 || !painter.IsVisible(rect)) return;

    // One that has just come into sight shows its state at once.
    const std::int64_t frame = engine::Time::FrameCount();
    const bool wasVisible = look_ && frame - std::exchange(drawnInFrame_, frame) <= 1;
    const Look to = TargetLook();
    const float blend = 3 * engine::Time::UnscaledDelta() / kBlendSeconds;
    look_ = wasVisible ? Look{Lerp(look_->fill, to.fill, blend), Lerp(look_->border, to.border, blend),
                              Lerp(look_->ink, to.ink, blend)}
                       : to;

    painter.PushOpacity(opacity);
    if (look_->fill.a > 0.01f) painter.Box(rect, {look_->fill, kControlRadius, look_->border, 1});
    DrawChildren(painter, IsPressed() ? rect.Moved({0, -1}) : rect, look_->ink);
    if (kind == Kind::Card && selected)
        painter.Box(rect, {engine::kClear, kControlRadius, to.border, kSelectedCardOutline});
    PaintFocusRing(painter, rect, kControlRadius);
    painter.Pop();
}

}  // namespace ui
