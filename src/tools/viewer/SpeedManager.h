#pragma once

#include "engine/ui/widgets/Button.h"

namespace airline {

/// Sets the engine's time scale, by its buttons or by Space, 1, 2 and 3. Its object's children stand for the
/// speeds in their order, and all but the current one are scaled down.
class SpeedManager : public engine::Component {
public:
    enum class Speed { Stop, Normal, Fast, UltraFast };

    static inline engine::Handle<SpeedManager> instance;

    engine::Vec3 ScaleDown{0.75f};
    /// By speed.
    std::vector<engine::Handle<ui::Button>> Buttons;
    /// The last one other than Stop.
    Speed LastSpeed = Speed::Normal;

    Speed CurrenSpeed() const { return speed_; }
    void SetCurrenSpeed(Speed speed);

protected:
    void Start() override;
    void Update() override;

private:
    Speed speed_ = Speed::Stop;
};

}  // namespace airline
