#pragma once

#include "app/widgets/AnimationControl.h"
#include "engine/ui/widgets/Button.h"

namespace airline {

/// Shows a highlight of its own while the control on its object has the focus or the pointer.
class SelectObjectUI : public engine::Component {
public:
    engine::Handle<engine::Object> select;
    /// Shown for the pointer only.
    engine::Handle<engine::Object> selectMosuse;
    engine::Handle<AnimationControl> animation;
    /// Is clicked when the control gets the focus.
    engine::Handle<ui::Button> clickToBtn;
    bool showIsMouse = true;
    /// The pointer gives the control the focus just by entering it.
    bool selectByEntry = false;
    /// Game seconds after the activation during which nothing is highlighted.
    float delayTime = 0;
    bool isCanSelect = false;
    /// The pointer has left again before the highlight could be shown.
    bool disableSelect = false;
    engine::Signal<> eventEnter, eventExit, eventSelect;

    void DisableSelection();
    /// Switches this component off at the end of the frame.
    engine::Routine EnterFrame();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { isCanSelect = false; }

private:
    engine::Routine _AllowSelection();
    engine::Routine _Focused();
    engine::Routine _PointerEntered();
    void PointerLeft();
    void HideHighlight() const;
};

}  // namespace airline
