#pragma once

#include "engine/scene/Object.h"

namespace airline {

/// Runs the "Generate passangers" thread, which visits the cities in turn to age and refill their pools.
class TimerPassangesThread : public engine::Component {
public:
    static inline engine::Handle<TimerPassangesThread> instance;

    /// For each city, the ticks that have passed since the thread's last visit.
    std::vector<int> deltas;
    bool isCanUpdate = false;
    bool isPause = false;

private:
    void Awake() override { instance = this; }
    void Start() override { StartRoutine(_Start()); }
    void Update() override;
    engine::Routine _Start();
    engine::Routine ThreadLoop();
};

/// Keeps one tick counter for each city. Nothing reads them.
class PassangersTimerCity : public engine::Component {
public:
    static inline engine::Handle<PassangersTimerCity> instance;

    std::vector<int> delta{0};

private:
    void Awake() override { instance = this; }
    void Start() override { StartRoutine(_Start()); }
    engine::Routine _Start();
};

}  // namespace airline
