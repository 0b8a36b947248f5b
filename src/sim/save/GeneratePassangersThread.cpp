/*
 * Runs a given action on a worker, with `isRunning` raised before the worker starts so that Start
 * turns away a second action in the meantime.
 */
#include "sim/save/GeneratePassangersThread.h"

#include "engine/core/Log.h"
#include "sim/GameController.h"

namespace airline {

void GeneratePassangersThread::Start(Action action) {
    if (!isRunning) StartThread(std::move(action));
}

void GeneratePassangersThread::StartThread(Action action) {
    engine::log::Info("Start Thread");
    isRunning = true;
    saveState = SaveState::Required;
    Hub().StartWorker("Other thread", engine::Priority::BelowNormal, ThreadLoop(std::move(action)));
}

engine::Routine GeneratePassangersThread::ThreadLoop(Action action) {
    try {
        if (action) co_await action();
        engine::log::Info("event");
    } catch (const std::exception& error) {
        // The exception ends here, so the flag below is cleared after a failure too and Start can
        // accept another action.
        engine::log::Error("Exception: {}", error.what());
    }
    isRunning = false;
    saveState = SaveState::Saved;
    engine::log::Info("finish");
}

}  // namespace airline
