/*
 * Handles focus, presses and the look of buttons. The EventSystem holds the focus, which Select
 * and HasFocus ask it for, while the press state is kept here. For a visible button, Draw takes
 * the colours for its kind and state from TargetLook, and BlendedLook fades to them from what was
 * last shown.
 */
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
    // A release clears this even if the control was disabled while held down.
    pressed_ = down && interactable_;
    if (interactable_) Element::OnPress(down);
}

void Selectable::OnClick() {
    if (interactable_) Element::OnClick();
}

void Selectable::OnFocus(bool focused) {
    if (focused) onSelect.Emit();
}

void Button::OnClick() {
    // Tested here too, or a disabled button would still emit `buttonPressed`.
    if (!IsInteractable()) return;
    Selectable::OnClick();
    engine::Use<EventSystem>().buttonPressed.Emit();
}

// The order of the tests is the priority: being selected wins over being disabled, and Main
// ignores `dimmed`. Flat kinds at rest keep the hover fill at alpha 0, so fading to hover changes
// only its opacity.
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

Button::Look Button::BlendedLook() {
    const double now = engine::Time::Real();
    const Look target = TargetLook();
    // One that has just come into sight shows its state at once.
    if (!drawnAt_ || now - *drawnAt_ > kBlendSeconds) from_ = to_ = shown_ = target;
    drawnAt_ = now;
    // A new target, even halfway through a fade, starts again from the colours last shown, so
    // nothing jumps. After half of kBlendSeconds t is 0.5.
    if (std::exchange(to_, target) != target) {
        from_ = shown_;
        changedAt_ = now;
    }
    const float t = static_cast<float>(now - changedAt_) / kBlendSeconds;
    shown_ = {Lerp(from_.fill, to_.fill, t), Lerp(from_.border, to_.border, t), Lerp(from_.ink, to_.ink, t)};
    return shown_;
}

void Button::Draw(engine::Painter& painter, const Rect& rect, Color /*inherited*/) {
    constexpr float kSelectedCardOutline = 2.5f;
    // Returning before BlendedLook leaves `drawnAt_` old, which lets a button that comes back into
    // sight skip the fade. It also has to come before PushOpacity, which Pop matches.
    if (opacity <= 0 || !painter.IsVisible(rect)) return;
    const Look look = BlendedLook();
    painter.PushOpacity(Opacity());
    if (look.fill.a > 0) painter.Box(rect, {look.fill, kControlRadius, look.border, 1});
    DrawChildren(painter, IsPressed() ? rect.Moved({0, -1}) : rect, look.ink);
    if (kind == Kind::Card && selected) {
        painter.Box(rect, {engine::kClear, kControlRadius, color::kAccent, kSelectedCardOutline});
    }
    painter.Pop();
}

}  // namespace ui
