/*
 * Moves `shown_` towards 0 or 1 each frame and hands it to the element as its presence.
 */
#include "engine/ui/Animator.h"

#include "engine/scene/Time.h"

namespace ui {
namespace {

constexpr float kFaintest = 0.05f;

}  // namespace

void Animator::Play(std::string_view state) {
    target_ = state == "close" ? 0 : 1;
}

void Animator::OnEnable() {
    // Above 0, so a close asked for before the first update still has a way to go and emits
    // `closed`.
    shown_ = kFaintest;
    target_ = 1;
    Apply();
}

void Animator::OnDisable() {
    shown_ = 1;
    Apply();
}

void Animator::Update() {
    if (shown_ == target_) return;
    shown_ = engine::MoveTowards(shown_, target_, engine::Time::UnscaledDelta() / kBlendSeconds);
    Apply();
    if (shown_ == 0) closed.Emit();
}

void Animator::Apply() const {
    Owner().Get<Element>().presence_ = shown_;
}

}  // namespace ui
