#pragma once

#include "engine/ui/widgets/Button.h"

namespace ui {

class Slider : public Selectable {
public:
    bool wholeNumbers = false;
    /// Also when the value is changed from code, or by a new range.
    engine::Signal<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetRange(float min, float max);

private:
    void Paint(engine::Painter& painter, const Rect& rect, Color color) override;
    void OnPress(bool down) override;
    bool OnDrag(Vec2 start, Vec2 step) override;
    bool OnStep(Vec2 direction) override;
    void FollowPointer();

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

}  // namespace ui
