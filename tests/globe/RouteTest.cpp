/*
 * Draws routes as a player would, by pressing on one city and releasing on another, and checks
 * what is allowed, what is warned of and what stays on the globe. Draw switches route mode on,
 * pulls the line, keeps the warning shown before the release and then lets go. The rules run as
 * one table of cases through the same test, while the other tests cover shared routes,
 * highlighting, panels and the measuring tape. Hub() holds the resulting roads, and the lines
 * under parentRoad show whether a preview was left behind.
 */
#include "app/SettingKeys.h"
#include "app/save/PlayerSave.h"
#include "app/text/Keys.h"
#include "engine/ui/Canvas.h"
#include "globe/GlobeFixture.h"
#include "globe/pointer/CheckUIRaycast.h"
#include "globe/pointer/MoveToCursor.h"
#include "globe/routes/RaycastCamera.h"
#include "globe/view/CityMarker.h"
#include "sim/routes/LineRoad.h"

namespace airline {
namespace {

using testing::ElementsAre;

// Class 0 with 1100 km; class 2 with 4900 km, not over oceans; class 2 with 6300 km, over oceans too.
constexpr int kFeeder = 1042;
constexpr int kOverland = 3168;
constexpr int kOceanic = 3140;

class Routes : public GlobeFixture {
protected:
    Routes() {
        // Company and runways start at level 4, which every airplane used here can work with, so a
        // case that lowers one value tests that value alone.
        Hub().myLevel(4);
        for (const auto& city : Hub().cities) city->saved.classFlightTake = 4;
    }

    static RaycastCamera& Builder() { return *RaycastCamera::instance; }

    /// Presses on one city and jumps to the other, a little off both.
    void Pull(std::string_view from, std::string_view to) {
        // The button is still down on return, so the caller can look at the preview and has to
        // call Hold(false) itself.
        LookAt(from, to);
        game.RunSeconds(0.6);  // Or this press would be the second of a double press.
        MoveTo(PixelOf(from) + engine::Vec2(2, 0));
        Hold(true);
        MoveTo(PixelOf(to) - engine::Vec2(2, 0));
    }

    AirplanePtr Draw(int type, std::string_view from, std::string_view to) {
        AirplanePtr airplane = Acquire(type);
        Builder().MakeRoad(true, airplane);
        Pull(from, to);
        // The message is copied before the release, which may replace or clear it.
        warning = screen.message;
        Hold(false);
        return airplane;
    }

    static std::size_t LineCount() {
        std::size_t count = 0;
        // The line being drawn counts as well as the finished routes, so this equals the number of
        // roads only when no preview is left.
        Hub().parentRoad->ForEach<engine::LineRenderer>([&](const auto&) { ++count; });
        return count;
    }

    std::string warning;
};

struct Rule {
    const char* name;
    int type;
    const char* from;
    const char* to;
    bool isAllowed;
    std::string_view warning{};
    // A plain function pointer takes only lambdas without captures, so an arrangement reaches the
    // cities through its parameters and the rest through Hub().
    void (*arrange)(City& from, City& to) = [](City&, City&) {};
};

class RouteRules : public Routes, public testing::WithParamInterface<Rule> {};

TEST_P(RouteRules, DecideAtReleaseWhatTheyWarnedOf) {
    const Rule& rule = GetParam();
    rule.arrange(CityOf(rule.from), CityOf(rule.to));
    const AirplanePtr airplane = Draw(rule.type, rule.from, rule.to);

    EXPECT_EQ(warning, rule.warning);
    // A roadID of zero means that the airplane has no route.
    EXPECT_EQ(airplane->roadID != 0, rule.isAllowed);
    EXPECT_EQ(Hub().roads.size(), rule.isAllowed ? 1U : 0U);
    EXPECT_EQ(LineCount(), Hub().roads.size());
    EXPECT_EQ(Builder().isMakeRoad, !rule.isAllowed) << "after a refusal the player may try again";
}

// A refusal with an empty warning is silent until the release. Where several rules are broken the
// order shows: the feeder reaches 1100 km and may not cross oceans, and from LHR to JFK it is the
// ocean that is named. The runway cases lie on either side of the limit: a class 2 airplane is
// refused at 1 and accepted at 2.
const Rule kRules[] = {
    {"InRange", kFeeder, "RIX", "VNO", true},
    {"OutOfRange", kFeeder, "RIX", "LHR", false, text::kOutOfRange},
    {"BackToTheStart", kFeeder, "RIX", "RIX", false},
    {"OceanWithTheRightAirplane", kOceanic, "LHR", "JFK", true},
    {"OceanWithoutIt", kOverland, "LHR", "YYT", false, text::kCannotCrossOcean},
    {"OceanIsNamedBeforeRange", kFeeder, "LHR", "JFK", false, text::kCannotCrossOcean},
    {"ShortSeaCrossing", kOverland, "LHR", "KEF", true},
    {"LongWayOverLand", kOverland, "JFK", "LAX", true},
    {"TargetAboveCompanyLevel", kOverland, "RIX", "LHR", false, text::kCityNeedsLevel,
     [](City&, City&) { Hub().myLevel(3); }},
    {"StartAboveCompanyLevel", kOverland, "LHR", "RIX", false, "", [](City&, City&) { Hub().myLevel(3); }},
    {"TargetRunwayTooSmall", kOverland, "LHR", "RIX", false, text::kRunwayTooSmall,
     [](City&, City& to) { to.saved.classFlightTake = 1; }},
    {"RunwayJustLargeEnough", kOverland, "LHR", "RIX", true, "",
     [](City&, City& to) { to.saved.classFlightTake = 2; }},
    {"TargetHidden", kOverland, "RIX", "KEF", false, "",
     [](City&, City& to) { CityMarker::Of(to).Show(false); }},
    {"StormPenalty", kFeeder, "RIX", "VNO", false, "",
     [](City& from, City&) { from.saved.penalityHuricane = true; }},
};

// GoogleTest builds test names from these, so each name has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(, RouteRules, testing::ValuesIn(kRules),
                         [](const auto& row) { return row.param.name; });

TEST_F(Routes, ANewRouteRunsFromCityToCityAndAnotherAirplaneJoinsItFromItsOwnEnd) {
    const AirplanePtr first = Draw(kFeeder, "RIX", "VNO");
    const LineRoad& road = *Hub().roads.at(0);
    ASSERT_EQ(road.saved.path.size(), 25U);
    EXPECT_EQ(first->path, road.saved.path);
    EXPECT_EQ(first->path.front().BrellVector(), CityOf("RIX").Position());
    EXPECT_EQ(first->path.back().BrellVector(), CityOf("VNO").Position());
    // On a globe of radius 20, with the Earth's radius at about 6371 km, 267 km become 267 / 6371
    // * 20, or about 0.84 units.
    EXPECT_NEAR(road.saved.distance, 0.85f, 0.06f) << "267 km";
    EXPECT_EQ(screen.banner, "");
    EXPECT_FALSE(Builder().projector->IsEnabled());

    const AirplanePtr second = Draw(kFeeder, "VNO", "RIX");
    ASSERT_THAT(road.saved.airplanes, ElementsAre(first->id, second->id));
    // The second airplane was drawn the other way, so it flies the same points from their far end,
    // and destinationCityID names VNO, where its drawing began. No second road or line appears.
    EXPECT_EQ(second->path.front(), road.saved.path.back());
    EXPECT_EQ(second->destinationCityID, CityOf("VNO").id);
    EXPECT_EQ(LineCount(), 1U);
}

TEST_F(Routes, TheTargetsPenaltyIsAskedForFirst) {
    CityOf("RIX").saved.penalityHuricane = CityOf("VNO").saved.penalityHuricane = true;
    Draw(kFeeder, "RIX", "VNO");
    // Both cities are held, and the spy keeps only the last penalty asked for, so opening the
    // start's penalty after the target's would fail here too.
    EXPECT_EQ(screen.penalty, &CityOf("VNO"));
}

TEST_F(Routes, HoveringALockedCityWarnsAndLeavingRouteModeClearsTheGlobe) {
    CityOf("LHR").saved.classFlightTake = 0;
    Builder().MakeRoad(true, Acquire(kOverland));
    LookAt("RIX", "LHR");
    MoveTo(PixelOf("LHR"));
    // Hovering is enough for the warning; no button has been pressed yet.
    EXPECT_EQ(screen.message, text::kRunwayTooSmall);

    Pull("RIX", "LHR");
    EXPECT_EQ(LineCount(), 1U);
    EXPECT_TRUE(Builder().projector->IsEnabled());
    // Route mode ends while the button is still down, so the release that follows must neither
    // finish the route nor bring a message back.
    Builder().MakeRoad(false, nullptr);
    Hold(false);
    EXPECT_EQ(LineCount(), 0U);
    EXPECT_EQ(screen.message + screen.banner, "");
}

TEST_F(Routes, TheRangeRingLiesWhereTheRangeEnds) {
    const engine::Vec3 start = engine::PointOnSphere(0, 0, 20);
    for (const AirplanePlorvant& type : Hub().airplanes) {
        // Half the ring's width is its radius, measured along the surface, and dividing by the
        // globe's radius of 20 gives an angle in radians. A width of 10, for example, gives 5 / 20
        // = 0.25, or about 14.3 degrees. Along the equator that angle is simply the longitude of
        // the end point.
        const float degrees = glm::degrees(Builder().GetSizeDecal(type.lengthFlightReal)->width / 2 / 20);
        const Arc arc = Builder().Sample(start, engine::PointOnSphere(0, degrees, 20), false);
        EXPECT_NEAR(arc.Length() / type.lengthFlight(), 1, 0.01f) << type.nameAirplane;
    }
}

TEST_F(Routes, OneRouteAtATimeIsHighlighted) {
    ASSERT_TRUE(Builder().PlaceRoute(Acquire(kFeeder), CityOf("RIX"), CityOf("VNO")));
    ASSERT_TRUE(Builder().PlaceRoute(Acquire(kOceanic), CityOf("LHR"), CityOf("JFK")));
    Builder().SetRouteAlpha(0.5f);
    const auto colors = [] {
        std::vector<engine::Color> result;
        for (const auto& road : Hub().roads)
            result.push_back(road->Owner().Get<engine::LineRenderer>().endColor);
        return result;
    };
    const engine::Color usual = Builder().colorCreated.WithAlpha(0.5f);

    Builder().SetActiveRoad(true, Hub().roads[0]->id());
    // The first route is not let go explicitly; highlighting another one has to give it back its
    // usual colour.
    Builder().SetActiveRoad(true, Hub().roads[1]->id());
    EXPECT_THAT(colors(), ElementsAre(usual, Builder().colorActive));
    Builder().SetActiveRoad(false, -1);
    EXPECT_THAT(colors(), ElementsAre(usual, usual));

    // A route that a storm holds is marked so before and after it is highlighted, and one that is freed while
    // highlighted stays highlighted until it is let go.
    const engine::Color held = Builder().colorDeactivate.WithAlpha(0.5f);
    Hub().roads[0]->Active(false);
    Builder().SetActiveRoad(true, Hub().roads[0]->id());
    // Highlighting the same route twice must not take the highlight for the colour to go back to,
    // or the held colour would be lost on release.
    Builder().SetActiveRoad(true, Hub().roads[0]->id());
    EXPECT_THAT(colors(), ElementsAre(Builder().colorActive, usual));
    Builder().SetActiveRoad(false, -1);
    EXPECT_THAT(colors(), ElementsAre(held, usual));

    Builder().SetActiveRoad(true, Hub().roads[0]->id());
    Hub().roads[0]->Active(true);
    EXPECT_THAT(colors(), ElementsAre(Builder().colorActive, usual));
    // The route was freed in the meantime, so it goes back to the usual colour, not to the held
    // one it had when it was highlighted.
    Builder().SetActiveRoad(true, Hub().roads[1]->id());
    EXPECT_THAT(colors(), ElementsAre(usual, Builder().colorActive));
}

TEST_F(Routes, APressOnAPanelIsNotMeantForTheCityBeneathIt) {
    ui::Ref<> cover;
    engine::Build(game.GetEngine().Root(), "Screen", [&cover](engine::Object& root) {
        ui::Ref<> canvas;
        ui::Screen(0, {ui::Card({}).Bind(cover).At(ui::Align::Stretch, ui::Align::Stretch)})
            .Bind(canvas)
            .Build(root);
        cover->Owner().Add<MoveToCursor>("hint");
        CheckUIRaycast::AddTo(root, canvas->Owner());
    });
    // With its runway at 0, RIX would answer a hover with a warning if the pointer reached it, so
    // the hint shows that the cover came first.
    CityOf("RIX").saved.classFlightTake = 0;
    Builder().MakeRoad(true, Acquire(kOverland));
    LookAt("RIX", "VNO");
    // Leaving the screen first makes the next move enter the cover afresh, which is what shows the
    // hint.
    MoveTo({-1, -1});
    MoveTo(PixelOf("RIX"));
    EXPECT_EQ(screen.message, "hint");

    Pull("VNO", "RIX");
    EXPECT_EQ(LineCount(), 0U);
    EXPECT_FALSE(Builder().projector->IsEnabled());
    Hold(false);
    Builder().MakeRoad(false, nullptr);
    // The tape takes presses on cities too, so it has to respect the cover in the same way as
    // route mode.
    Builder().clickMeasure = true;
    Pull("VNO", "RIX");
    EXPECT_EQ(screen.distance, "");
    Hold(false);
    Builder().clickMeasure = false;

    Builder().MakeRoad(true, Acquire(kOverland));
    // The same pull works once the cover is hidden, which proves that the cover alone had stopped
    // it.
    cover->Hide();
    Pull("VNO", "RIX");
    EXPECT_EQ(LineCount(), 1U);
    Hold(false);
}

TEST_F(Routes, TheTapeReadsKilometresOrMilesAndLeavesNothingBehind) {
    Builder().clickMeasure = true;
    Pull("LHR", "JFK");
    EXPECT_THAT(screen.distance, testing::MatchesRegex("53[0-9][0-9] km"))
        << "5540 km, less the last stretch";
    EXPECT_EQ(screen.measuredTo, &CityOf("JFK"));
    PlayerSave::SetInt(setting::kMeasure, 1);
    // The button is still held and the pointer has not moved, so the reading must be renewed every
    // frame to pick up the new unit. A reading of 5350 km, for example, becomes about 3324 miles.
    game.RunFrames(1);
    EXPECT_THAT(screen.distance, testing::MatchesRegex("33[0-9][0-9] mi"));

    Hold(false);
    EXPECT_EQ(screen.distance, "");
    EXPECT_EQ(LineCount(), 0U);
}

}  // namespace
}  // namespace airline
