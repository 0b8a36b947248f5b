/*
 * Runs one stored action on a worker and publishes its progress through static fields. Start
 * passes a new request to StartThread unless a run is going, and RunAction resets the flags at the
 * end. GameController raises and lowers the same isRunning for its own passes, so the two exclude
 * each other here.
 */
#include "sim/transit/ThreadPath.h"

#include "engine/core/Log.h"
#include "sim/GameController.h"
#include "sim/Presenter.h"

namespace airline {

using namespace std::chrono_literals;

void ThreadPath::Start(std::function<void()> action) {
    if (state == State::Required) return;
    state = State::Required;
    if (!isRunning) StartThread(std::move(action));
}

void ThreadPath::StartThread(std::function<void()> action) {
    _actionT = std::move(action);
    engine::log::Info("Thread path");
    isRunning = true;
    Presenter::Current().CreateOpenCalculateUI();
    thread = Hub().StartWorker(kThreadName, engine::Priority::Normal, []() -> engine::Routine {
        RunAction();
        co_return;
    });
}

// RunAction lowers isRunning, so the loop ends after one action.
engine::Routine ThreadPath::ThreadLoop() {
    while (isRunning) {
        if (state == State::Required) {
            RunAction();
        } else {
            co_await engine::sleep(1ms);
        }
        co_await engine::sleep(100ms);
    }
}

void ThreadPath::RunAction() {
    if (_actionT) engine::Guarded(_actionT);
    isRunning = false;
    state = State::Finish;
    engine::log::Info("finish");
}

void ThreadPath::DestroyThread() {
    thread = {};
    isRunning = false;
    state = State::Waiting;
}

}  // namespace airline
