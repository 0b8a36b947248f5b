#pragma once

#include "engine/scene/Object.h"

namespace ui {
class Selectable;
}  // namespace ui

namespace airline {

/// Remembers where the keyboard and gamepad focus was last put.
class UISelectAlwaysJoystic : public engine::Component {
public:
    static inline engine::Handle<UISelectAlwaysJoystic> instance;

    engine::Handle<engine::Object> lastSelected;

protected:
    void Awake() override { instance = this; }
};

/// Long enough, in real seconds, that the press which opened a panel does not also press a control in it.
inline constexpr float kFocusDelay = 0.12f;

/// The focus routine of every panel: notes the control in the keeper, waits, and selects it if it is still
/// there. `StartRoutine(_Select(button))`
engine::Routine _Select(engine::Handle<ui::Selectable> control);

}  // namespace airline
