#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "engine/ui/Animator.h"

namespace airline {

/// Opens and closes a panel with the animator on its object, and deactivates it once it has closed.
class AnimationControl : public engine::Component {
public:
    engine::Handle<ui::Animator> _anim;
    bool isOpen = false;
    /// Both follow the deactivation, in this order.
    engine::Signal<> eventClose;
    std::function<void()> actionClose;

    void Play();
    void Close();
    /// The end of the closing animation. Does nothing when the panel was opened again meanwhile.
    void _Deactive();
    void OnEvent() const { eventClose.Emit(); }

protected:
    void Awake() override;
    void OnEnable() override { isOpen = true; }
};

}  // namespace airline
