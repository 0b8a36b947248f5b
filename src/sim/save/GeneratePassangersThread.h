#pragma once

#include <functional>

#include "engine/threads/Routine.h"

namespace airline {

/// Runs one action of the load at a time on the "Other thread": reading the cities, or filling their pools.
class GeneratePassangersThread {
public:
    enum class SaveState { Waiting, Required, Saved };
    using Action = std::function<engine::Routine()>;

    static inline bool isRunning = false;

    /// Does nothing while an action is running.
    static void Start(Action action);
    static void StartThread(Action action);
    static void JoinThread() { isRunning = false; }

private:
    static engine::Routine ThreadLoop(Action action);

    static inline SaveState saveState = SaveState::Waiting;
};

}  // namespace airline
