// The simulation at its largest. Times leave out the workers' fixed sleeps.
#include "LateGameBench.h"

#include <benchmark/benchmark.h>

#include "app/save/PlayerSaveFile.h"
#include "engine/threads/Fiber.h"
#include "scenes/game/GameScene.h"
#include "sim/GameController.h"
#include "sim/city/City.h"
#include "sim/save/Records.h"
#include "sim/save/SaveSnapshot.h"
#include "sim/save/WorldSave.h"
#include "support/game/LateGame.h"

namespace airline {
namespace {

using Clock = std::chrono::steady_clock;

/// What gathers in a city's counter during one pass over the shipped world at normal speed.
constexpr int kTicksPerPass = 7200;

// Ready for use once constructed. Frame() builds its game by hand instead, because it starts with
// the game scene and has to place its two systems around the others.
struct LateGame : TestGame {
    LateGame() {
        Start(LateWorld());
        BuildLateGame(*this);
    }
};

// Two systems around all the others time a frame without the workers, which the virtual clock runs on the
// same thread.
struct FrameStart : engine::System {
    void BeginFrame() override { time = Clock::now(); }
    Clock::time_point time;
};

struct FrameEnd : engine::System {
    void EndFrame() override { time = Clock::now(); }
    Clock::time_point time;
};

// Runs a routine to its end on the calling thread. It is resumed as soon as it pauses, so the
// waits it asks for take no time.
void RunWithoutSleeping(engine::Routine routine) {
    engine::Fiber fiber(std::move(routine));
    while (fiber.ResumeInline()) {
    }
}

void Frame(benchmark::State& state) {
    TestGame game;
    // Asked for before the game starts, while FrameEnd is asked for after the game is built. This
    // order puts the two around the other systems, so neither line can move.
    const auto& start = engine::Use<FrameStart>();
    game.Start(LateWorld(), BuildGameScene);
    BuildLateGame(game);
    const auto& end = engine::Use<FrameEnd>();
    for ([[maybe_unused]] auto round : state) {
        game.RunFrames(1);
        // Replaces the benchmark's own clock, which would count everything that RunFrames() does
        // outside the two systems.
        state.SetIterationTime(std::chrono::duration<double>(end.time - start.time).count());
    }
    state.counters["airborne"] = static_cast<double>(Hub().airplanesInRoute.size());
}

void PassengerPass(benchmark::State& state) {
    const LateGame game;
    for ([[maybe_unused]] auto round : state) {
        for (const auto& city : Hub().cities) {
            // Every city gets the ticks of a full pass before its passengers are generated, so
            // that each round has a whole pass of work.
            city->CalcTimerPassangers(kTicksPerPass);
            city->RndPassangerAsync();
        }
    }
}

void TransitPass(benchmark::State& state) {
    const LateGame game;
    for ([[maybe_unused]] auto round : state) {
        // Puts the plain connections back in all cities before the next step, so that a round does
        // not start from what the last one left.
        for (const auto& city : Hub().cities) city->saved.allConnectionsRoad = city->saved.citiConnections;
        Hub().AddSaveAllConnections();
        RunWithoutSleeping(Hub().GenerateMatrixRoute());
    }
}

// Measures only CopyWorld(), the part of a save in which the world has to hold still.
void SaveHold(benchmark::State& state) {
    const LateGame game;
    SaveSnapshot snapshot;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        // The old snapshot is dropped while the timer is paused, or freeing it would count as
        // copying.
        snapshot = {};
        // Made anew in each round, so that CopyWorld() gets freshly prepared buffers every time.
        CityBuffers buffers;
        RunWithoutSleeping(PrepareBuffers(&buffers));
        state.ResumeTiming();
        CopyWorld(snapshot, buffers);
    }
}

void SaveEncode(benchmark::State& state) {
    const LateGame game;
    std::int64_t bytes = 0;
    for ([[maybe_unused]] auto round : state) {
        // Adding up the lengths gives the throughput and also uses the result, so the encoding
        // cannot be optimized away.
        bytes += std::ssize(engine::ToJson(Hub().myAirplanes));
        for (const auto& city : Hub().cities) bytes += std::ssize(engine::ToJson(city->saved));
    }
    state.SetBytesProcessed(bytes);
}

void LoadDecode(benchmark::State& state) {
    const LateGame game;
    // The texts are encoded once, ahead of the loop, which leaves only the decoding to be timed.
    const std::string fleet = engine::ToJson(Hub().myAirplanes);
    std::vector<std::string> cities;
    for (const auto& city : Hub().cities) cities.push_back(engine::ToJson(city->saved));
    std::int64_t bytes = 0;
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(engine::FromJson<std::vector<AirplanePtr>>(fleet));
        bytes += std::ssize(fleet);
        for (const std::string& city : cities) {
            benchmark::DoNotOptimize(engine::FromJson<CitySave>(city));
            bytes += std::ssize(city);
        }
    }
    state.SetBytesProcessed(bytes);
}

/// The cities' records, as the load reads them ahead on all cores.
void LoadCities(benchmark::State& state) {
    const LateGame game;
    // Writes the records that the rest of this benchmark reads, and so has to come first.
    RunWithoutSleeping(SaveWorld());
    std::vector<std::string> keys;
    std::int64_t size = 0;
    for (const auto& city : Hub().cities) {
        keys.push_back(city->SaveKey());
        // The lookup needs the key in the form that Utils::GameKey() gives it, while ReadAhead
        // gets the bare keys.
        size += std::ssize(PlayerSave::GetString(Utils::GameKey(keys.back())));
    }
    std::int64_t bytes = 0;
    for ([[maybe_unused]] auto round : state) {
        RunWithoutSleeping(ReadAhead<CitySave>::Read(keys));
        bytes += size;
    }
    // The records read ahead are shared by the whole process, so they are dropped before another
    // benchmark runs.
    ReadAhead<CitySave>::Forget();
    state.SetBytesProcessed(bytes);
}

// The counts are fixed because each run builds the game anew.
BENCHMARK(Frame)->Name("Frame/LateGame")->Iterations(1500)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PassengerPass)->Name("Passengers/Pass")->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(TransitPass)->Name("Transit/Pass")->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveHold)->Name("Save/Hold")->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveEncode)->Name("Save/Encode")->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadDecode)->Name("Load/Decode")->Iterations(10)->Unit(benchmark::kMillisecond);
// Real time, because the processor time of the main thread would miss the work done on the other
// cores.
BENCHMARK(LoadCities)->Name("Load/Cities")->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

void WriteLateGame(const std::filesystem::path& folder) {
    const LateGame game;
    // Three steps in a fixed order: the world goes into the save's records, the records into the
    // player's save file, and that file into the folder.
    RunWithoutSleeping(SaveWorld());
    PlayerSaveFile::SaveFile();
    std::filesystem::create_directories(folder);
    // Throws if the folder already holds a file of that name, as copy_file() does not overwrite by
    // default.
    std::filesystem::copy_file(PlayerSaveFile::saveFile(), folder / PlayerSaveFile::saveFile().filename());
}

}  // namespace airline
