/*
 * Counts the ticks each city is owed and lets a low-priority worker pass them on while it ages and
 * refills the pools. Update adds to every counter in `deltas`; ThreadLoop takes one city's
 * counter, leaves zero and moves on. The list is sized after the load and before isCanUpdate is
 * set, so no tick is counted into a list without cities.
 */
#include "sim/passengers/TimerPassangesThread.h"

#include "engine/core/Log.h"
#include "sim/GameController.h"
#include "sim/TimeController.h"
#include "sim/city/City.h"

namespace airline {

using namespace std::chrono_literals;

engine::Routine TimerPassangesThread::_Start() {
    co_await Hub().WaitForLoad();
    deltas.assign(Hub().cities.size(), 0);
    engine::log::Info("start passanger thread");
    StartWorker("Generate passangers", engine::Priority::Lowest, ThreadLoop());
    isCanUpdate = true;
}

void TimerPassangesThread::Update() {
    if (!isCanUpdate) return;
    const int ticks = TimeController::instance->deltaPassanger;
    for (int& counter : deltas) counter += ticks;
}

engine::Routine TimerPassangesThread::ThreadLoop() {
    while (true) {
        if (isPause || deltas.empty()) {
            co_await engine::sleep(3ms);
            // Ticks counted during a pause are thrown away, so cities do not catch up on them
            // afterwards.
            std::ranges::fill(deltas, 0);
            continue;
        }
        bool isSound = true;
        for (std::size_t i = 0; isSound && i < deltas.size(); ++i) {
            isSound = engine::Guarded([&] {
                City& city = *Hub().cities.at(i);
                // The counter is cleared before the city works, so a failure loses those ticks,
                // and the next pass begins at the first city.
                city.CalcTimerPassangers(std::exchange(deltas[i], 0));
                city.RndPassangerAsync();
            });
            co_await engine::sleep(3ms);
        }
    }
}

engine::Routine PassangersTimerCity::_Start() {
    co_await engine::EndOfFrame();
    delta.assign(Hub().cities.size(), 0);
    co_await Hub().WaitForLoad();
}

}  // namespace airline
