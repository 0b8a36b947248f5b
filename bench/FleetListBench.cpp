/*
 * Finds the slowest frames of the fleet list when it opens, scrolls and opens again with 600
 * airplanes. The game is loaded first, then the fleet is filled behind the closed list, and every
 * phase goes through `longestFrame`. The results are the counters, in milliseconds of the main
 * thread's processor time, rather than the benchmark's own time.
 */
#include <ctime>

#include <benchmark/benchmark.h>

#include "app/flow/Fade.h"
#include "app/flow/SceneNames.h"
#include "app/text/LocalizationManager.h"
#include "company/market/ShopAirplines.h"
#include "engine/render/gl/Gl.h"
#include "engine/ui/Canvas.h"
#include "screens/fleet/MyAirplanes.h"
#include "sim/GameController.h"
#include "support/engine/Offscreen.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

constexpr int kFleetSize = 600;
constexpr int kFramesToOpen = 40;
constexpr int kFramesToScroll = 600;
constexpr float kScrollStep = 36;

/// The processor time of the main thread, which other programs on the machine do not add to.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    // 2 s and 500,000 ns give 2000.5.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void FillFleet() {
    const std::vector<AirplanePtr>& models = ShopAirplines::instance->airplanesManufacture;
    for (int id = 1; id <= kFleetSize; ++id) {
        // Goes around the models, so that the cards differ: with 10 models, ids 1 and 11 are
        // copies of the same one.
        auto airplane = std::make_shared<Airplane>(*models.at(id % models.size()));
        airplane->id = id;
        airplane->isManufacture = false;
        // Spreads the repairs over 0 to 11 months.
        airplane->repair.timerToRepair = MonthsToHours(static_cast<float>(id % 12));
        Hub().myAirplanes.push_back(std::move(airplane));
    }
}

/// Opens the list with no card made yet, scrolls it from end to end and opens it again. A frame is the game's
/// update and the drawing of the interface, and the counters give the longest of each phase.
void FleetList(benchmark::State& state) {
    HeadlessGame game;
    LocalizationManager::Load();
    game.LoadScene(std::string(scene::kGame));
    if (!game.RunUntil([] { return !Hub().isLoadingWait && Fade::list.empty(); })) {
        return state.SkipWithError("the game did not load");
    }
    FillFleet();
    MyAirplanes& list = *MyAirplanes::instance;
    auto& view = *list.parentMyAirplane->Owner().FindInParents<ui::ScrollView>();
    ui::Canvas& canvas = view.GetCanvas();

    engine::PaintOffscreen(1280, 720, [&](engine::Painter& painter) {
        const auto longestFrame = [&](int frames, const std::function<void(int)>& act) {
            double longest = 0;
            for (int frame = 0; frame < frames; ++frame) {
                // The action is timed with its frame, since the list may do its work in either.
                const double start = ThreadMilliseconds();
                act(frame);
                game.RunFrames(1);
                canvas.Draw(painter, canvas.Fit(), ui::color::kText);
                painter.Flush();
                glFinish();
                longest = std::max(longest, ThreadMilliseconds() - start);
            }
            return longest;
        };
        const auto open = [&](int frame) {
            // Only the first frame opens the list; the other 39 catch the work that the opening
            // leaves for later.
            if (frame == 0) list.BtnMyAirplanes(true);
        };
        const auto close = [&](int) { list.BtnMyAirplanes(false); };

        // The list has to be closed before the first opening is measured.
        longestFrame(2, close);
        for ([[maybe_unused]] auto pass : state) {
            state.counters["open_ms"] = longestFrame(kFramesToOpen, open);
            // 600 steps of 36 ask for 21,600 units of scrolling in all.
            state.counters["scroll_ms"] =
                longestFrame(kFramesToScroll, [&](int) { view.ScrollTo(view.Position() + kScrollStep); });
            // One frame with the list closed makes the next opening a real one.
            longestFrame(1, close);
            state.counters["reopen_ms"] = longestFrame(kFramesToOpen, open);
        }
    });
}

// A single pass, because in a second one the cards would already exist.
BENCHMARK(FleetList)
    ->Name("Screens/FleetList600")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace airline
