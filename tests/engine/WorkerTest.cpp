/*
 * Worker coroutines run against an engine that the test steps by hand, and the fixture's cases
 * repeat with real and with virtual threading. A registered scene supplies the component that owns
 * the workers, so unloading the scene also shows how they end. Routines and test share plain local
 * variables, guarded by the world lock between waits. The last test steps a default engine by a
 * fixed time and checks the order of wake-ups.
 */
#include <numeric>
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/threads/WorldLock.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class WorkerTest : public testing::TestWithParam<Threading> {
protected:
    WorkerTest() {
        Use<Scenes>().Register("scene", [this](Object& root) { owner = root.Add<Component>(); });
        Use<Scenes>().Load("scene");
        engine.Step();
    }

    void StepUntil(const std::function<bool()>& done) {
        for (;; std::this_thread::yield()) {
            engine.Step();
            // Taken after the step and released before the yield, so workers can run between
            // checks while done reads variables that they also write.
            const WorldLock hold;
            if (done()) return;
        }
    }

    Engine engine{{.threading = GetParam()}};
    Handle<Component> owner;
};

TEST_P(WorkerTest, SharesTheWorldWithTheMainThreadBetweenWaits) {
    std::vector<int> shared;
    int total = 0;
    const WorkerHandle worker = owner->StartWorker("Adder", Priority::Lowest, [&]() -> Routine {
        for (int round = 0; round < 20; ++round) {
            shared.push_back(1);
            // The sum runs without the lock while the main thread may append to shared, so it
            // needs its own copy.
            const std::vector<int> copy = shared;
            total = co_await unlocked([&] { return std::accumulate(copy.begin(), copy.end(), 0); });
            co_await sleep(1ms);
        }
    });
    StepUntil([&] {
        shared.push_back(0);
        return !worker.IsRunning();
    });
    // The main thread adds nothing but zeros, so the copy of round 20 sums to 20 however the two
    // sides interleave.
    EXPECT_EQ(total, 20);
}

TEST_P(WorkerTest, LeavingASceneStopsItsWorkersAndFinishesTheOthersFirst) {
    bool sleeping = false;
    bool overslept = false;
    bool finishedWithSceneWhole = false;
    const WorkerHandle sleeper = owner->StartWorker("Sleeper", Priority::Normal, [&]() -> Routine {
        sleeping = true;
        co_await sleep(1h);
        overslept = true;
    });
    StepUntil([&] { return sleeping; });
    StartWorkerToFinish("Finisher", Priority::Normal, Keep([&]() -> Routine {
                            co_await sleep(50ms);
                            // Records whether the scene's component still existed when this worker
                            // finished.
                            finishedWithSceneWhole = static_cast<bool>(owner);
                        }));

    Use<Scenes>().Unload("scene");
    engine.Step();
    EXPECT_FALSE(owner || sleeper.IsRunning() || overslept);
    EXPECT_TRUE(finishedWithSceneWhole);
}

TEST_P(WorkerTest, ErrorInUnlockedWorkReachesTheRoutine) {
    const log::Capture log;
    const WorkerHandle worker = owner->StartWorker("Faulty", Priority::Normal, []() -> Routine {
        co_await unlocked([] { throw std::runtime_error("disk on fire"); });
        log::Error("went on");
    });
    worker.Join();
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Exception: disk on fire"));
}

INSTANTIATE_TEST_SUITE_P(, WorkerTest, testing::Values(Threading::Real, Threading::Virtual),
                         [](const auto& test) { return test.param == Threading::Real ? "Real" : "Virtual"; });

TEST(VirtualClockTest, RunsWorkersInTheOrderOfTheirSleeps) {
    std::string order;
    Engine engine;
    auto& owner = engine.Root().AddChild().Add<Component>();
    for (const auto& each : {std::pair('a', 4ms), std::pair('b', 7ms)}) {
        owner.StartWorker("Ticker", Priority::Normal, [&order, each]() -> Routine {
            for (;; order += each.first) co_await sleep(each.second);
        });
    }
    // In 15 ms a wakes at 4, 8 and 12 and b at 7 and 14; the letter is added after the sleep.
    engine.Step(0.015f);
    EXPECT_EQ(order, "abaab");
}

}  // namespace
}  // namespace engine
