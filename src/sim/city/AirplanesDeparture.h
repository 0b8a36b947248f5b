#pragma once

#include "engine/scene/Object.h"

namespace airline {

/// Runs the "Departure thread", which seats the airplanes that leave and unloads those that have landed.
class AirplanesDeparture : public engine::Component {
public:
    static inline engine::Handle<AirplanesDeparture> instance;

    bool isPause = false;
    /// Set by a city that has handed the thread an airplane, so that an idle pass visits no city.
    bool hasWork = false;

    /// One pass of the thread.
    void ServeCities();

private:
    void Awake() override { instance = this; }
    void Start() override { StartRoutine(_Start()); }
    engine::Routine _Start();
    engine::Routine ThreadLoop();
};

}  // namespace airline
