#pragma once

#include "engine/ui/widgets/Button.h"

namespace ui {

/// A button that each press switches on or off. Off, it has the look of a filter that is switched off.
class Toggle : public Button {
public:
    /// Also when it is switched from code.
    engine::Signal<bool> onValueChanged;

    Toggle() {
        onClick.Connect([this] { SetOn(!IsOn()); });
    }

    bool IsOn() const { return !dimmed; }
    void SetOn(bool on) {
        if (std::exchange(dimmed, !on) == on) onValueChanged.Emit(on);
    }
};

}  // namespace ui
