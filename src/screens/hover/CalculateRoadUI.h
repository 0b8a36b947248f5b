#pragma once

#include "engine/ui/Ui.h"

namespace airline {

/// The badge that is up while the transit paths are being worked out. It removes itself.
class CalculateRoadUI : public engine::Component {
public:
    static CalculateRoadUI& Create(engine::Object& parent);

    void Hide() { hide = true; }

private:
    void Start() override { StartRoutine(_Watch()); }
    void Update() override;
    engine::Routine _Watch();

    bool hide = false;
};

}  // namespace airline
