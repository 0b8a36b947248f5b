/*
 * Checks storms from their launch along a track to the city they hit, the thread that does this
 * work, and the import of tracks from a file. A fixed track passes close to one city, and the
 * chance of random storms is zero, so each storm is launched by a test. The Storms fixture covers
 * the course of a storm, its effect on flights and its saving. The StormThread tests use real
 * threads instead, and there shared state is touched under the world lock.
 */
#include <thread>

#include "company/CompanyTest.h"
#include "company/storms/HuricaneController.h"
#include "engine/threads/WorldLock.h"
#include "scenes/game/GameScene.h"
#include "screens/cities/AllCities.h"
#include "screens/city/CityPassengers.h"
#include "screens/game/GameUI.h"

namespace airline {
namespace {

constexpr int kInTheWay = 0;
constexpr int kFarOff = 1;

/// Eastwards along the equator, two degrees to a point.
CyclonData Track(std::string id, int points) {
    CyclonData track{.id = std::move(id)};
    for (int point = 0; point < points; ++point) track.pos.emplace_back(0, 2 * point);
    return track;
}

void PlaceInTheWay(WorldData& world) {
    // Point 12 of a track lies at longitude 24, one degree south of this city. This must be set
    // before the game starts from the world.
    CityData& city = world.cities.at(kInTheWay);
    city.latitude = 1;
    city.longitude = 24;
    city.timerRestoreAfterHuricane = 1;
    // Only the first two tracks are long enough to reach the city: "short" ends at longitude 8,
    // and "dot" has no second point to move to.
    world.company.tracks = {Track("long", 32), Track("other", 32), Track("short", 5), Track("dot", 1)};
    world.company.storms = {.chanceCreate = 0, .speed = 1, .speedBeginAndFinish = 1};
}

HuricaneController& Weather() {
    return *HuricaneController::instance;
}

// The track must exist, as the result of the lookup is dereferenced. The result is null for a
// track that is too short to follow. Tests that keep the storm over many frames hold it in a
// Handle, which becomes empty when the storm is gone.
Huricane* Launch(std::string_view track) {
    return Weather().MakeHuricane(*Weather().cyclonDatas->GetData(track));
}

// Looked up on each call, so it can be used on both sides of a reload.
const CitySave& Target() {
    return Hub().CityAt(kInTheWay).saved;
}

// Runs work under the world lock and returns its result by value, so nothing that is read there is
// used through a reference once the lock is released.
auto Locked(const auto& work) {
    const engine::WorldLock hold;
    return work();
}

class Storms : public CompanyTest {
protected:
    void SetUp() override {
        PlaceInTheWay(world);
        game.Start(world);
    }

    // Only valid once a storm threatens the city, since the lookup gives null before. The value is
    // positive while the storm approaches, 0 while it is over the city and -1 once it has passed.
    static float Estimate() { return Weather().GetHitCityHuricane(kInTheWay)->timeToHit; }
};

TEST_F(Storms, OneIsAnnouncedHitsPassesAndFadesThroughASave) {
    Launch("long");
    ASSERT_TRUE(game.RunUntil([] { return Weather().GetHuricane(kInTheWay) != nullptr; }));
    const float first = Estimate();
    EXPECT_GT(first, 1);
    EXPECT_EQ(Weather().GetHitCityHuricane(kFarOff), nullptr);

    game.RunHours(3);
    game.SaveAndReload();
    EXPECT_GT(Estimate(), 0);
    EXPECT_LT(Estimate(), first);
    EXPECT_FALSE(Target().hadHuricane);

    ASSERT_TRUE(game.RunUntil([] { return Target().hadHuricane; }));
    EXPECT_EQ(Estimate(), 0);
    // Recovery starts counting only after the storm has left, so the timer stays at 0 while the
    // city is covered.
    EXPECT_EQ(Target().timerRestoreAfterHuricane, 0);
    ASSERT_TRUE(game.RunUntil([] { return !Target().hadHuricane; }));
    EXPECT_EQ(Estimate(), -1);
    EXPECT_GT(Target().maxPower, 0.25f);
    EXPECT_GT(Target().timerRestoreAfterHuricane, 50);

    ASSERT_TRUE(game.RunUntil([] { return Weather().huricanes.empty(); }));
    EXPECT_TRUE(Weather().huricanesSaved.empty());
    // Shortens the recovery of more than 50 hours to one, so that two hours are enough to see it
    // end.
    Hub().CityAt(kInTheWay).saved.timerRestoreAfterHuricane = 1;
    game.RunHours(2);
    EXPECT_FALSE(Hub().CityAt(kInTheWay).IsRecovering());
}

TEST_F(Storms, DeparturesAreHeldWhileOneCoversTheCity) {
    // Keeps the airplane on the ground until the storm has arrived. Otherwise it could leave
    // before there is anything to hold it.
    Hub().CityAt(kInTheWay).isCanDeparture = false;
    const AirplanePtr airplane = game.Connect(kInTheWay, kFarOff, 4);
    const engine::Handle<Huricane> storm = Launch("long");
    ASSERT_TRUE(game.RunUntil([] { return Target().hadHuricane; }));

    // Almost stops the storm above the city. With departures allowed again, the storm is the only
    // thing left that holds the airplane, and it takes off once the storm moves on.
    storm->speed = 1e-6f;
    Hub().CityAt(kInTheWay).isCanDeparture = true;
    EXPECT_FALSE(game.RunUntil([&] { return airplane->IsAirborne(); }, 10));
    storm->speed = 1;
    EXPECT_TRUE(game.RunUntil([&] { return airplane->IsAirborne(); }));
}

TEST_F(Storms, OneThatOutlivesItsTrackRestsOnTheLastPoint) {
    EXPECT_EQ(Launch("dot"), nullptr);
    const engine::Handle<Huricane> storm = Launch("short");
    // Fading this slowly takes longer than the five points of the track, so the storm reaches the
    // end while it still exists.
    storm->speedBeginAndFinish = 0.1f;
    game.RunHours(12);
    EXPECT_TRUE(engine::IsSamePoint(storm->saved->position.BrellVector(), storm->path.back().BrellVector()));
    EXPECT_TRUE(game.RunUntil([&] { return !storm; }));
}

TEST_F(Storms, ASavedOneWithoutItsTrackIsDroppedAlone) {
    Launch("other");
    Launch("long");
    game.RunHours(3);
    // The first saved storm is "other", as it was launched first. Its track can no longer be found
    // on loading, and that must not affect the storm saved after it.
    Weather().huricanesSaved.front()->idHuricane = "forgotten";
    game.SaveAndReload();
    ASSERT_EQ(Weather().huricanesSaved.size(), 1U);
    EXPECT_EQ(Weather().huricanesSaved.front()->idHuricane, "long");
    EXPECT_TRUE(game.RunUntil([] { return Target().hadHuricane; }));
}

TEST_F(Storms, NoneFormsInRelaxingMode) {
    // Leaves only "long", so the draw cannot pick "dot", from which no storm can be made.
    Weather().cyclonDatas->data.resize(1);
    Weather().chanceCreate = 100;
    // The relaxing mode has to come first, because the storm formed in the other round would stay
    // in the list.
    for (const bool isRelaxing : {true, false}) {
        Hub().isRelaxingMode = isRelaxing;
        Weather().EveryDay();
        EXPECT_EQ(Weather().huricanes.empty(), isRelaxing);
    }
}

TEST(StormThread, MarksCitiesBesideTheMainThreadUnlessPaused) {
    WorldData world = QuietWorld();
    PlaceInTheWay(world);
    TestGame game({.threading = engine::Threading::Real, .seed = 1});
    game.Start(world);

    int passes = 0;
    // The id is captured here, on the main thread, so that only passes run by another thread are
    // counted.
    Locked([&, main = std::this_thread::get_id()] {
        Weather().passStarted.Connect([&passes, main] { passes += std::this_thread::get_id() != main; });
        Launch("long");
    });
    // The storm waits over the city, because the thread does not follow the virtual clock.
    ASSERT_TRUE(game.RunUntil([] { return Weather().huricanesSaved.at(0)->currentPoint == 12; }));
    Locked([] { Weather().huricanes.at(0)->speed = 1e-6f; });
    ASSERT_TRUE(game.RunUntil([&] { return Target().hadHuricane && passes > 0; }));

    // Pausing and reading the count under one lock gives the count at the moment when the pause
    // began.
    const int before = Locked([&] {
        Weather().isPause = true;
        return passes;
    });
    EXPECT_FALSE(game.RunUntil([&] { return passes > before; }, 2));
    Locked([] { Weather().isPause = false; });
    EXPECT_TRUE(game.RunUntil([&] { return passes > before; }));
    // The listener refers to the local counter, so it must be gone before the test returns.
    Locked([] { Weather().passStarted.Clear(); });
}

TEST(StormThread, ServesTheCountsOfTheCityPanelAndOfTheCityList) {
    TestGame game({.threading = engine::Threading::Real, .seed = 1});
    game.Start(QuietWorld(), BuildGameScene);
    const CityPassengers* passengers = nullptr;
    Locked([&] {
        game.GetEngine().Root().ForEach<CityPassengers>([&](CityPassengers& found) { passengers = &found; });
        GameUI::instance->OpenMainPanel(MainPanel::Cities);
        GameUI::instance->OpenPanelCity(Hub().CityAt(0), true);
    });
    EXPECT_TRUE(game.RunUntil([&] { return passengers->waitingScroll->IsShown(); }));
    EXPECT_GT(Locked([&] { return std::ranges::max(passengers->cityCount); }), 0);

    // Setting the flag asks the thread for the counts of the list, and the thread clears it when
    // it is done.
    Locked([] { AllCities::instance->isThreadRuning = true; });
    EXPECT_TRUE(game.RunUntil([] { return !AllCities::instance->isThreadRuning; }));
    // Checked here because this test does not use the CompanyTest fixture, which does it for the
    // others.
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST(TrackImport, GathersLinesByStormAndSkipsTheUnreadable) {
    const engine::TemporaryHome home;
    const engine::log::Capture log;
    // The columns that matter are the 1st for the id, the 6th for the name, and the 9th and 10th
    // for the position.
    const auto line = [](const char* id, const char* name, const char* latitude, const char* longitude) {
        return fmt::format(R"("{}","","","","","{}","","","{}","{}")"
                           "\r\n",
                           id, name, latitude, longitude);
    };
    const std::filesystem::path file = home.Path() / "tracks.csv";
    // The lines of storm "a" are split by one of "b" and must still form one track. The latitude
    // "?" costs "b" its only point, but the storm itself stays, with an empty track.
    engine::WriteFile(file, "header\n" + line("a", "ADA", "1.5", "-2") + line("b", "BEN", "?", "0") +
                                line("a", "ADA", "3", "4.25"));
    EXPECT_EQ(
        engine::ToJson(ImportTracks(file, 1)),
        engine::ToJson(std::vector<CyclonData>{{"a", "ADA", {{1.5f, -2}, {3, 4.25f}}}, {"b", "BEN", {}}}));
    EXPECT_TRUE(log.Contains("count: 1"));
    // The file has four lines with its header. Starting after the first gives the data, after the
    // fourth nothing.
    EXPECT_TRUE(ImportTracks(file, 4).empty());
    EXPECT_THROW(ImportTracks(file, 0), std::runtime_error);
}

}  // namespace
}  // namespace airline
