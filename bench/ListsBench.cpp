/*
 * Finds the slowest frames of the game's long lists: cities, routes, and the passengers of one
 * city. Play() sets up a ListVisit, which loads a game and fills it, and passes it to a script
 * that opens, scrolls and filters one list. All of these go through ListVisit::Frame(), which
 * keeps the maximum per kind of action in the benchmark's counters. The counters are the result;
 * the benchmark's own time covers the whole script.
 */
#include <ctime>

#include <benchmark/benchmark.h>

#include "app/flow/Fade.h"
#include "app/flow/SceneNames.h"
#include "engine/math/Checked.h"
#include "engine/render/gl/Gl.h"
#include "engine/ui/Canvas.h"
#include "screens/cities/AllCities.h"
#include "screens/city/CityPanel.h"
#include "screens/city/CityPassengers.h"
#include "screens/common/Flags.h"
#include "screens/game/GameUI.h"
#include "screens/routes/MyRoutes.h"
#include "sim/GameController.h"
#include "sim/TimeController.h"
#include "sim/city/City.h"
#include "sim/world/WorldData.h"
#include "support/engine/Offscreen.h"
#include "support/game/HeadlessGame.h"
#include "support/game/QuickRoutes.h"

namespace airline {
namespace {

constexpr int kRoutes = 300;
constexpr int kAirplanes = 500;
constexpr int kTransfersPerCity = 1000;
/// Long enough for every list's own refresh to fall into it.
constexpr int kScrollFrames = 360;

/// The processor time of this thread, which other programs on the machine do not disturb as they do the
/// clock.
double BusyMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// A large airline with its calendar stopped. A frame is timed from its update to the last draw call of the
/// interface; the wait for the graphics driver is left out.
class ListVisit {
public:
    ListVisit(benchmark::State& state, engine::Painter& painter) : state_(state), painter_(painter) {
        // Waits for the flags to finish loading, so that this work does not disturb the frames
        // measured later.
        PreloadFlags(WorldData::Shipped().countries).join();
        game_.LoadScene(scene::kGame);
        if (!game_.RunUntil([] { return !Hub().isLoadingWait && Fade::list.empty(); }))
            state.SkipWithError("no game");
        TimeController::instance->speed = 0;
        const int cities = engine::Count(Hub().cities);
        for (int i = 0; i < kAirplanes; ++i) {
            // There are more airplanes than routes, so airplanes 300 to 499 go to routes 0 to 199
            // as a second one.
            const int route = i % kRoutes;
            // Each lap around the cities reaches one city further, which keeps the pairs
            // different. With 100 cities, route 0 joins cities 0 and 1, route 100 joins 0 and 2,
            // and route 299 joins 99 and 2.
            QuickAirplaneOnRoute(Hub().CityAt(route % cities),
                                 Hub().CityAt((route + 1 + route / cities) % cities), i % 5);
        }
        for (const auto& city : Hub().cities)
            city->saved.terminal.assign(kTransfersPerCity, {.t = 50'000, .p = {1}});
        // The first frames have a counter of their own, so that their cost stays out of the
        // others.
        for (int frame = 0; frame < 30; ++frame) Frame("warm_up_ms");
    }

    /// Keeps the slowest frame of each kind in the counter of that name.
    void Frame(const char* counter, const std::function<void()>& action = {}) {
        const double start = BusyMilliseconds();
        if (action) action();
        game_.RunFrames(1);
        ui::Canvas& canvas = GameUI::instance->scrim->GetCanvas();
        canvas.Draw(painter_, canvas.Fit(), ui::color::kText);
        // Taken before the flush, which leaves the driver's work out. The two calls below still
        // finish that work, so that it does not run into the next frame.
        const double taken = BusyMilliseconds() - start;
        painter_.Flush();
        glFinish();
        // A counter that does not exist yet starts at 0, so the first frame of its kind sets it.
        state_.counters[counter] = std::max(state_.counters[counter].value, taken);
    }

    void Open(const std::function<void()>& open) {
        Frame("open_ms", open);
        // Rows that are made after the opening frame count as part of opening, hence the same
        // counter.
        for (int frame = 0; frame < 60; ++frame) Frame("open_ms");
    }

    void Scroll(const ui::Element& rows) {
        // The scroll view sits on the parent of the object that holds the rows.
        auto& view = rows.Owner().Parent()->Get<ui::ScrollView>();
        for (int frame = 0; frame < kScrollFrames; ++frame)
            Frame("scroll_ms", [&] { view.ScrollTo(view.Position() + 50); });
    }

    void Filter(const SearchPanel& search, FilterContinent& continents) {
        // Types a word letter by letter and then changes to another text. Each step has its own
        // frame, so the counter shows the costliest single change.
        for (const char* text : {"s", "sa", "san", "zz", ""})
            Frame("filter_ms", [&] { search.field->SetText(text); });
        for (const int continent : {1, 5, 2, 0}) Frame("filter_ms", [&] { continents.SetFilter(continent); });
    }

private:
    benchmark::State& state_;
    // Lent by PaintOffscreen(), so a visit must not outlive the callback it is made in.
    engine::Painter& painter_;
    HeadlessGame game_;
};

void Play(benchmark::State& state, void (*script)(ListVisit&)) {
    engine::PaintOffscreen(1280, 720, [&](engine::Painter& painter) {
        // Made before the loop, so that loading the game is not part of the benchmark's time.
        ListVisit visit(state, painter);
        for ([[maybe_unused]] auto run : state) script(visit);
    });
}

void Cities(ListVisit& visit) {
    // The screens exist only once the visit has loaded the game scene, so each script looks them
    // up itself.
    const AllCities& list = *AllCities::instance;
    visit.Open([] { GameUI::instance->OpenMainPanel(MainPanel::Cities); });
    visit.Scroll(*list.parentCitiesUIItem);
    visit.Filter(*list.searchPanel, *list.filterContinent);
}

void Routes(ListVisit& visit) {
    const MyRoutes& list = *MyRoutes::instance;
    visit.Open([] { GameUI::instance->OpenMainPanel(MainPanel::Routes); });
    visit.Scroll(*list.parent);
    visit.Filter(*list.searchPanel, *list.filterContinent);
}

void Passengers(ListVisit& visit) {
    CityPassengers& lists = *CityPanel::instance->passengers;
    // The city is dereferenced without a check, so the shipped world has to contain this code.
    visit.Open([] { GameUI::instance->OpenPanelCity(*Hub().FindCity("LHR"), true); });
    visit.Scroll(*lists.parentUIPassanger);
    visit.Filter(*lists.searchPanel, *lists.filterContinent);
    // Adds to the same counter as the first opening, which therefore holds the slower of the two.
    visit.Open([&lists] { lists.OpenTerminal(); });
}

// One iteration, since a second would find the panel already open.
BENCHMARK_CAPTURE(Play, , Cities)->Name("Lists/AllCities")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Play, , Routes)->Name("Lists/300Routes")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Play, , Passengers)->Name("Lists/CityPassengers")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace airline
