#pragma once

#include <functional>

#include "engine/threads/Worker.h"

namespace airline {

/// Whether the transit paths are being rebuilt. It also has a runner for one action, which the game does not
/// use.
struct ThreadPath {
    enum class State { Waiting, Required, Finish };

    static constexpr auto kThreadName = "Create transit path";

    static inline bool isRunning = false;
    static inline engine::WorkerHandle thread;
    static inline State state = State::Waiting;

    static void Start(std::function<void()> action);
    static void StartThread(std::function<void()> action);
    static engine::Routine ThreadLoop();
    static void DestroyThread();

private:
    static void RunAction();

    static inline std::function<void()> _actionT;
};

}  // namespace airline
