#include "app/widgets/AnimationControl.h"

namespace airline {

void AnimationControl::Awake() {
    _anim = Owner().Find<ui::Animator>();
    if (_anim) _anim->closed.Connect(*this, [this] { _Deactive(); });
}

void AnimationControl::Play() {
    if (_anim) _anim->Play("open");
    isOpen = true;
}

void AnimationControl::Close() {
    isOpen = false;
    _anim ? _anim->Play("close") : _Deactive();
}

void AnimationControl::_Deactive() {
    if (isOpen) return;
    Owner().SetActive(false);
    eventClose.Emit();
    // A copy, because the action may well open the panel again with another one.
    if (const auto action = actionClose) action();
}

}  // namespace airline
