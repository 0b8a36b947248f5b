/*
 * Saves the world, loads it again and checks that nothing is lost, changed or run twice on the
 * way. SaveWorld is a fiber that fills named records in PlayerSave, PlayerSaveFile writes them to
 * disk, and a restarted game reads them back through ReadAhead. Many tests put the world into an
 * awkward state just before the save, such as a flight at its very end or a record that is
 * damaged, and look at the first frames after the load. Objects are looked up anew after a reload,
 * because pointers taken before it belong to the old world. The later tests run whole weeks,
 * compare runs by seed, and save while real threads are at work.
 */
#include "SimTest.h"
#include "app/flow/Fade.h"
#include "app/flow/SceneNames.h"
#include "app/save/PlayerSave.h"
#include "app/save/PlayerSaveFile.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "company/market/Deals.h"
#include "company/problems/MyProblems.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/Scenes.h"
#include "engine/threads/Fiber.h"
#include "engine/threads/WorldLock.h"
#include "engine/ui/widgets/Label.h"
#include "sim/fleet/FlyingAirplane.h"
#include "sim/passengers/RaitingPassangers.h"
#include "sim/save/Records.h"
#include "sim/save/WorldSave.h"
#include "sim/transit/ThreadPath.h"

namespace airline {
namespace {

using Records = std::map<std::string, std::string>;

// Runs the fiber to its end on the spot. No frame comes between its steps, so the world cannot
// change halfway through the save.
void SaveAtOnce() {
    engine::Fiber fiber(SaveWorld());
    while (fiber.ResumeInline()) {
    }
}

// Saves the world and gives the records by name. The store keeps names and texts in two parallel
// lists, which are joined by index here.
Records SavedRecords() {
    SaveAtOnce();
    const auto store = PlayerSaveFile::Snapshot();
    Records records;
    for (std::size_t i = 0; i < store._string.size(); ++i) records[*store._stringName[i]] = *store._string[i];
    return records;
}

// An airplane with a route has to be in exactly one place: in the air, parked in one city, or on
// its way out of one. Without a route it must be in none. A fatal failure ends only this function,
// so a caller that has to stop needs ASSERT_NO_FATAL_FAILURE.
void ExpectEachAirplaneInOnePlace() {
    for (const AirplanePtr& airplane : Hub().myAirplanes) {
        int places = airplane->IsAirborne() ? 1 : 0;
        for (const auto& city : Hub().cities) {
            const auto parked = static_cast<int>(std::ranges::count(city->airplanes, airplane));
            // The city keeps its airplanes twice, as objects and as saved ids, and the two lists
            // must agree.
            ASSERT_EQ(std::ranges::count(city->saved.airplanes, airplane->id), parked);
            // Between leaving its stand and being airborne, an airplane is found only in the list
            // airplaneThreadLanding.
            const bool isLeaving = airplane->tempValues.isTakeOff && parked == 0;
            places += isLeaving ? static_cast<int>(std::ranges::count(city->airplaneThreadLanding, airplane))
                                : parked;
        }
        ASSERT_EQ(places, airplane->roadID == 0 ? 0 : 1) << "airplane " << airplane->id;
    }
}

// Builds four routes that join all five cities. The first airplane flies from 1 to 0, and the type
// is the start city modulo 3.
void ConnectAll(TestGame& game) {
    for (const auto& [from, to] : {std::pair{1, 0}, {1, 2}, {2, 3}, {4, 2}}) game.Connect(from, to, from % 3);
}

class SaveTest : public SimTest {
protected:
    /// Saves, lets `tamper` change the file's records, and loads them in a new program.
    void ReloadWith(const std::function<void()>& tamper) {
        // The order matters: `tamper` works on the records in memory, so it has to come after the
        // save has filled them and before SaveFile writes them to disk.
        SaveAtOnce();
        tamper();
        PlayerSaveFile::SaveFile();
        game.Restart();
        game.Start(world);
    }

    // Changes the first occurrence only. A text that does not occur makes std::string::replace
    // throw, so a renamed field cannot pass unnoticed. An empty `from` is found at the start, and
    // `to` is put in front.
    static void Replace(const std::string& key, std::string_view from, std::string_view to) {
        std::string text = PlayerSave::GetString(key);
        PlayerSave::SetString(key, text.replace(text.find(from), from.size(), to));
    }
};

TEST_F(SaveTest, RecordsHaveTheirShapesAndComeInOrder) {
    StartDeserted();
    At(0).saved.passangers = {{.t = 5, .ts = 6, .tr = 2, .fT = true, .p = {4, 2}}};
    Hub().myMoney = -12;
    const Records records = SavedRecords();
    EXPECT_EQ(records.at("game_money"), "-12");
    EXPECT_EQ(records.at("game_roads"), "[]");
    EXPECT_THAT(records.at("game_city_0"),
                testing::HasSubstr(
                    R"("passangers":[{"t":5,"ts":6,"tr":2,"p":[4,2],"fT":true,"h":false}],"terminal":[])"));

    std::string order;
    // The names are read from the store's own list, since the map of SavedRecords would give them
    // sorted.
    for (const auto& key : PlayerSaveFile::Snapshot()._stringName) order += *key + " ";
    EXPECT_THAT(order,
                testing::ContainsRegex("game_banks game_company .* game_problems_history game_my_airplanes "
                                       "game_shop_airplanes game_manufacture_airplanes game_cache_roads "
                                       "game_queue_route game_roads game_city_0 .* game_city_4 game_huricane "
                                       "game_raiting"));
}

TEST_F(SaveTest, SaveLoadAndSaveGiveTheSameRecordsAndFlightsGoOn) {
    game.Start(world);
    ConnectAll(game);
    // The fourth flight is under way at this point, so the save catches an airplane between two
    // cities.
    const AirplanePtr first = Hub().myAirplanes.front();
    ASSERT_TRUE(
        game.RunUntil([&] { return first->tempValues.allFly == 3 && first->tempValues.currentPoint == 1; }));
    // JSON has no numbers for infinity and NaN, yet these must come back as they were.
    At(0).saved.grantsStat = {INFINITY, -INFINITY, NAN};
    // The world stands still, and with no stars at all the pools are not topped up either.
    Clock().speed = 0;
    // A thousand scores with a sum of zero, which makes the average zero stars.
    RaitingPassangers::instance->raiting = {.all = 1000};
    game.RunSeconds(1);
    // Midnight exactly is the edge case: the timer is 0, but the record has to be above 0.
    Clock().dayTimer = 0;
    const Records before = SavedRecords();
    EXPECT_GT(PlayerSave::GetFloat("game_day_timer"), 0) << "or the menu would see no game";
    game.SaveAndReload();

    const AirplanePtr resumed = Hub().myAirplanes.front();
    // The route was made from 1 to 0, so its ticket from city 1 comes first. Tickets sorted by
    // city id would begin with 0, and the order has to survive the load.
    EXPECT_EQ(resumed->tempValues.tickets.begin()->first, 1);
    ASSERT_NE(Hub().GetAirplaneInRouteById(resumed->id), nullptr);
    // The attitude is worked out afresh for the picture.
    const auto lasting = [](Records records) {
        auto fleet = engine::FromJson<std::vector<Airplane>>(records.at("game_my_airplanes"));
        for (Airplane& airplane : fleet) airplane.tempValues.rotationParent = {};
        records["game_my_airplanes"] = engine::ToJson(fleet);
        return records;
    };
    const Records after = lasting(SavedRecords());
    // The texts are compared inside EXPECT_TRUE so that a failure prints the name of the record
    // and not two whole records.
    for (const auto& [key, text] : lasting(before)) EXPECT_TRUE(after.at(key) == text) << key;

    Clock().speed = 1;
    ASSERT_TRUE(game.RunUntil([&] { return resumed->tempValues.allFly == 4; }));
    // Flights end in 0, 1, 0 and 1 in turn, so the fourth has to land in city 1.
    EXPECT_TRUE(At(1).IsParked(resumed->id));
}

// Totals that only grow come far past a sixteen-millionth of the 32-bit range in a long game.
TEST_F(SaveTest, TheTotalsOfALongGameAreNoDamageAndGoOnGrowing) {
    // Above 2^24 a 32-bit float no longer holds every whole number: 20'000'001 would become
    // 20'000'000 again, and a total counted up by ones would stand still.
    constexpr std::int64_t kCarried = 20'000'000;
    constexpr int kEmergencies = 6;
    constexpr int kLoss = 5'000'000;
    world.company.problems = WorldData::Shipped().company.problems;
    game.Start(world);
    ConnectAll(game);
    for (const AirplanePtr& airplane : Hub().myAirplanes) {
        airplane->tempValues.allFlyPassangers = kCarried;
        // Keeps the number of flights in line with the passengers carried, as if nearly every seat
        // had been sold.
        airplane->tempValues.allFly = static_cast<int>(kCarried / airplane->obj->passangersSeat);
    }
    // The losses of a city's emergencies gather in one complaint for as long as it is left unanswered.
    for (int i = 0; i < kEmergencies; ++i)
        MyProblems::instance->AddProblem(problem_kind::kEmergencyLoss, 1, kLoss, 0.0f, -1);
    Clock().speed = 0;
    game.RunSeconds(1);
    const Records before = SavedRecords();
    game.SaveAndReload();

    // The save file has to be the only file there. A copy of it would mean that the load took the
    // large totals for damage.
    EXPECT_THAT(engine::ListFiles(engine::Paths::UserData()),
                testing::ElementsAre(PlayerSaveFile::saveFile()));
    const Records after = SavedRecords();
    for (const char* key : {"game_my_airplanes", "game_problems"})
        EXPECT_TRUE(after.at(key) == before.at(key)) << key;
    const auto complaint = std::ranges::find(MyProblems::instance->problems, problem_kind::kEmergencyLoss,
                                             [](const ProblemPtr& problem) { return problem->id; });
    ASSERT_NE(complaint, MyProblems::instance->problems.end());
    // Six losses of 5'000'000 add up to 30'000'000 in a single complaint.
    EXPECT_EQ((*complaint)->count, std::int64_t{kEmergencies} * kLoss);

    Clock().speed = 1;
    const AirplanePtr airplane = Hub().myAirplanes.front();
    // The total also has to go on growing from its loaded value, which shows that the next
    // passengers are not rounded away.
    ASSERT_TRUE(game.RunUntil([&] { return airplane->tempValues.allFlyPassangers > kCarried; }));
}

TEST_F(SaveTest, ADayThatTurnsAsTheLoadEndsIsTicked) {
    StartDeserted();
    const AirplanePtr leased = TestGame::Own(0);
    leased->isLeasing = true;
    leased->cost = 5000;
    // Six of the seven days are behind, and the clock is a moment before midnight. The day turns
    // in the first frames after the load, and that turn has to charge the rate once.
    leased->tempValues.tempDaysPayLeasing = 6;
    Clock().dayTimer = 23.999f;
    const Money before = Hub().myMoney;
    game.SaveAndReload();
    game.RunFrames(2);
    EXPECT_EQ(Hub().myMoney, before - 5000);
}

TEST_F(SaveTest, ALastFlightThatEndsAsTheLoadEndsIsNotFollowedByAnother) {
    StartDeserted();
    const AirplanePtr leaving = game.Connect(0, 1);
    ASSERT_TRUE(game.RunUntil([&] { return leaving->IsAirborne(); }));
    // Given up in the air, the route ends with this flight. The position and point below put the
    // airplane on the last stretch of its path, so the flight ends as soon as the world moves.
    deal::TakeOffRoute(leaving);
    leaving->timeService = 0;
    leaving->tempValues.position = leaving->path.back();
    leaving->tempValues.currentPoint = static_cast<int>(leaving->path.size()) - 2;
    // Every city is about to send off its next airplane and the service takes no time, so an
    // airplane that kept its route for a moment too long would depart again.
    for (const auto& city : Hub().cities) city->saved.tempTimerToNextDeparture = 0.01f;
    ReloadWith([] {});

    game.RunSeconds(0.1f);
    EXPECT_EQ(Hub().GetAirplaneById(leaving->id)->roadID, 0);
    EXPECT_EQ(Hub().GetAirplaneInRouteById(leaving->id), nullptr);
    // The route has to end in the ordinary way, without a line about recovery in the log.
    EXPECT_THAT(game.log.Lines(), testing::Not(testing::Contains(testing::HasSubstr("recovery"))));
}

// The world stands still until the load is over, and a continued game goes on from its save.
TEST_F(SaveTest, AnAirplaneSavedAtTheEndOfItsPathLandsOnlyOnceTheLoadIsOver) {
    StartDeserted();
    const AirplanePtr airplane = game.Connect(0, 1);
    ASSERT_TRUE(game.RunUntil([&] { return airplane->IsAirborne(); }));
    airplane->tempValues.position = airplane->path.back();
    airplane->tempValues.currentPoint = static_cast<int>(airplane->path.size()) - 2;
    // The money and the time of day show whether the world moved: a landing or a single tick would
    // change them.
    const std::pair saved{Hub().myMoney, Clock().dayTimer};
    std::optional<std::pair<Money, float>> loaded;
    // Takes the values in the first frame after the load and keeps them. While the scenes change
    // there is no controller, so its instance is tested before Hub is used.
    game.afterEachFrame = [&] {
        if (!loaded && GameController::instance && !Hub().isLoadingWait)
            loaded = {Hub().myMoney, Clock().dayTimer};
    };
    ReloadWith([] {});
    // The hook refers to local variables and must not outlive its use.
    game.afterEachFrame = nullptr;

    EXPECT_EQ(loaded, saved);
    const AirplanePtr resumed = Hub().GetAirplaneById(airplane->id);
    game.RunFrames(2);
    // The landing held back during the load comes right after it and is counted once.
    EXPECT_EQ(resumed->tempValues.allFly, 1);
}

TEST_F(SaveTest, AFlightOverdueAtTheLoadIsSeatedAndUnloadedInTurn) {
    // Makes the flight so short that departure, flight and landing can all fall into the first few
    // frames.
    world.airplanes.at(0).speedReal *= 100;
    StartDeserted();
    const AirplanePtr airplane = game.Connect(1, 0);
    ASSERT_FALSE(airplane->IsAirborne());
    // The airplane is on its last flight and overdue, so the load has to seat its passengers, fly
    // and unload them, and only then drop the route. The roadID of 0 after five frames shows that
    // the whole sequence was run.
    airplane->tempValues.isTakeOff = true;
    airplane->tempValues.timerToStartFlight = -1;
    At(1).saved.tempTimerToNextDeparture = -1;
    Clock().speed = 2;
    ReloadWith([] {});
    game.RunFrames(5);
    EXPECT_EQ(Hub().myAirplanes.at(0)->roadID, 0);
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST_F(SaveTest, DamageCostsOnlyWhatIsDamagedAndTheFileIsKept) {
    struct Row {
        std::string key, from, to;
        std::size_t airplanes, roads;
    };
    // The last two numbers are the airplanes and roads left over. A bad objID costs that airplane
    // and its road, a bad roadID or endCity costs the road alone, and an unreadable fleet costs
    // everything that flies. Damage to money, rating, problems, cached roads or a city must leave
    // both airplanes flying.
    for (const Row& row :
         {Row{"game_city_0", "{", "]", 2, 2},
          Row{"game_city_1", R"("currentInvestment":0)", R"("currentInvestment":99)", 2, 2},
          Row{"game_city_1", R"("citiConnections":[)", R"("citiConnections":[77,)", 2, 2},
          Row{"game_my_airplanes", R"("objID":)", R"("objID":-)", 1, 1},
          Row{"game_my_airplanes", R"("roadID":)", R"("roadID":-)", 2, 1},
          Row{"game_my_airplanes", "[", "{", 0, 0},
          Row{"game_roads", R"("endCity":)", R"("endCity":9)", 2, 1},
          Row{"game_cache_roads", "[", "[-3,", 2, 2}, Row{"game_money", "", "x", 2, 2},
          Row{"game_raiting", "{", "[", 2, 2}, Row{"game_raiting", R"("sum":)", R"("sum":9999999)", 2, 2},
          Row{"game_problems", "[", R"([{"id":"unknown"})", 2, 2}}) {
        SCOPED_TRACE(row.key + ": " + row.to);
        // Clears the folder before each row, so that the row begins with a new game and its copy
        // is numbered 1.
        std::filesystem::remove_all(PlayerSaveFile::saveFile().parent_path());
        game.Restart();
        game.Start(world);
        game.Connect(0, 1);
        game.Connect(1, 2);
        // A mark in a city whose record none of the rows touches, to show that its neighbours'
        // damage does not reach it.
        At(4).saved.classFlightTake = 3;
        ReloadWith([&] { Replace(row.key, row.from, row.to); });

        // Repairs made during the load may be reported as damage and as nothing else. The log is
        // then emptied, so that the check at the end sees only errors of the running game.
        EXPECT_THAT(game.log.Errors(), testing::Each(testing::HasSubstr("Damaged save")));
        game.log.Clear();
        const std::string file = PlayerSaveFile::saveFile();
        // The copy must hold the damaged file just as it was read.
        EXPECT_TRUE(engine::ReadFile(file + ".damaged-1") == engine::ReadFile(file));
        EXPECT_EQ(At(4).saved.classFlightTake, 3);
        EXPECT_GT(At(4).GetStatPassangerTrafficCommon(), 0);
        // Pools are filled in all cities, including one whose own record could not be read.
        for (const auto& city : Hub().cities) EXPECT_EQ(city->saved.passangers.size(), 200U);

        game.RunHours(6);
        EXPECT_EQ(Hub().myAirplanes.size(), row.airplanes);
        EXPECT_EQ(Hub().roads.size(), row.roads);
        // City 0 reaches city 2 only by way of city 1, so the path exists only while both roads
        // do.
        EXPECT_EQ(At(0).GetRoute(2) != nullptr, row.roads == 2);
        ExpectEachAirplaneInOnePlace();
        EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
    }
}

TEST(ReadAhead, GivesEachKeyItsOwnRecordOrErrorOnce) {
    constexpr int kRecords = 40;
    // Mixes good, damaged and missing records: 3 and 10 are damaged, 5 and 12 are missing, and the
    // rest hold their own index. A record handed to the wrong key would show at once.
    const auto kind = [](int i) { return i % 7; };
    constexpr int kDamaged = 3;
    constexpr int kMissing = 5;
    std::vector<std::string> keys;
    for (int i = 0; i < kRecords; ++i) {
        keys.push_back(fmt::format("_ahead_{}", i));
        CitySave record;
        record.classFlightTake = i;
        const std::string text = kind(i) == kDamaged ? R"({"classFlightTake":"x"})" : engine::ToJson(record);
        if (kind(i) != kMissing) PlayerSave::SetString(Utils::GameKey(keys.back()), text);
    }
    engine::Fiber fiber(ReadAhead<CitySave>::Read(keys));
    while (fiber.ResumeInline()) {
    }

    for (int i = 0; i < kRecords; ++i) {
        SCOPED_TRACE(keys[i]);
        CitySave target;
        target.classFlightTake = -1;
        // The error comes out when its own record is taken and not while all are read, so one bad
        // record does not spoil the others.
        if (kind(i) == kDamaged) {
            EXPECT_THAT(
                [&] { ReadAhead<CitySave>::Take(keys[i], target); },
                testing::ThrowsMessage<engine::JsonError>("classFlightTake: expected a whole number"));
        } else {
            // A missing record is no error: Take succeeds and leaves the target as it was, here at
            // -1.
            EXPECT_TRUE(ReadAhead<CitySave>::Take(keys[i], target));
            EXPECT_EQ(target.classFlightTake, kind(i) == kMissing ? -1 : i);
        }
        // Holds for damaged and missing records too: after the first call nothing is left under
        // the key.
        EXPECT_FALSE(ReadAhead<CitySave>::Take(keys[i], target)) << "taken twice";
        // The store outlives this test, so the records have to be removed for those that follow.
        PlayerSave::DeleteString(Utils::GameKey(keys[i]));
    }
}

TEST(LoadScreen, FramesGoOnAndNameTheCitiesInTurnWhileTheyAreRead) {
    TestGame game;
    // Gives the cities that the overlay named, by their ids, in the order of the frames that showed them.
    const auto watchLoad = [&game] {
        // The language is chosen as the load begins.
        const auto prefix = [] { return LocalizationManager::GetWord(text::kLoadingCity) + ": "; };
        std::vector<std::string> shown;
        int framesWithoutSpinner = 0;
        game.afterEachFrame = [&] {
            if (Fade::list.empty()) return;
            const Fade& fade = *Fade::list.front();
            const std::string& label = fade.text->Text();
            // A label stays for many frames, so it is noted only when it changes.
            if (shown.empty() || shown.back() != label) shown.push_back(label);
            if (label.starts_with(prefix()) && !fade.loading->IsActive()) ++framesWithoutSpinner;
        };
        Fade::Create();
        game.Start(WorldData::Shipped());
        game.afterEachFrame = nullptr;
        EXPECT_EQ(framesWithoutSpinner, 0);

        std::vector<int> named;
        for (const std::string& label : shown) {
            if (!label.starts_with(prefix())) continue;
            const auto city =
                std::ranges::find(Hub().cities, label.substr(prefix().size()), &City::cityNameLang);
            // Labels whose text is no city's name are left out instead of counting as a city.
            if (city != Hub().cities.end()) named.push_back((*city)->id);
        }
        return named;
    };
    // Counts how often the ids start again from below. The list 0, 2, 4, 1, 3 falls once, from 4
    // to 1, and therefore makes two passes.
    const auto passes = [](const std::vector<int>& named) {
        int count = named.empty() ? 0 : 1;
        for (std::size_t i = 1; i < named.size(); ++i) count += named[i] < named[i - 1] ? 1 : 0;
        return count;
    };

    // A new game reads the cities and then gives them their first passengers: two passes over the cities.
    const std::vector<int> started = watchLoad();
    // Only a lower bound, because a city read between two frames is not shown at all.
    EXPECT_GE(started.size(), 6U);
    EXPECT_EQ(passes(started), 2);
    SaveAtOnce();
    PlayerSaveFile::SaveFile();
    game.Restart();
    const std::vector<int> continued = watchLoad();
    EXPECT_GE(continued.size(), 3U);
    // A continued game has its passengers in the save, so the second pass is left out.
    EXPECT_EQ(passes(continued), 1);
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST_F(SaveTest, OverWeeksEachAirplaneIsInOnePlaceAndTheBalanceIsWhatWasBooked) {
    world.tuning.levelLostBaggage = WorldData::Shipped().tuning.levelLostBaggage;
    world.tuning.caseOfEmergency = 40;
    world.tuning.myMoney = 100'000'000;
    for (CityData& city : world.cities) city.chanceOfTheWind = 10;
    game.Start(world);
    Money expected = Hub().myMoney;
    // The starting balance was taken above, so whatever the routes cost has to turn up in the
    // first day's books.
    ConnectAll(game);
    Hub().myAirplanes[1]->isLeasing = true;
    Hub().myAirplanes[2]->repair.timerToRepair = 60;
    // Revenue may be negative, for instance through parking. The other entries are costs and are
    // kept as positive amounts.
    const auto balanceOf = [](const MyCompany::Values& day) {
        return day.revenueValue - day.flyingValue - day.personalsValue - day.leasing - day.credit -
               day.lawyer;
    };
    for (int day = 0; day < 3 * kDaysPerWeek; ++day) {
        if (day == 10) deal::TakeOffRoute(Hub().myAirplanes[3]);
        const int weekday = Clock().dayOfWeek;
        // Goes in small steps and checks the airplanes after each one, since a misplaced airplane
        // may be wrong for a few frames only.
        while (Clock().dayOfWeek == weekday) {
            game.GetEngine().Step(0.1f);
            ASSERT_NO_FATAL_FAILURE(ExpectEachAirplaneInOnePlace());
        }
        // The books are kept by weekday, so a finished day is added right after it ends and before
        // the next week reuses its place. The day just begun is added in the check only, as its
        // entries are still changing.
        expected += balanceOf(Company().GetDayValues(weekday));
        ASSERT_EQ(Hub().myMoney, expected + balanceOf(Company().GetDayValues())) << "after day " << day;
    }
    EXPECT_EQ(Hub().roads.size(), 2U);
    EXPECT_GT(Hub().myAirplanes[0]->tempValues.allFlyPassangers, 500);
}

TEST(Replay, TheSameSeedGivesTheSameSave) {
    const auto play = [](std::uint32_t seed) {
        TestGame game({.seed = seed});
        game.Start(QuietWorld());
        ConnectAll(game);
        // More than a day, so the replay also covers the turn of a day.
        game.RunHours(26);
        return SavedRecords();
    };
    const Records first = play(5);
    EXPECT_TRUE(play(5) == first);
    // Another seed has to give another save, or the equality above would prove nothing.
    EXPECT_FALSE(play(6) == first);
}

TEST(RealThreads, RunAgainstSavesAndRouteChangesAndStopWithTheScene) {
    TestGame game({.threading = engine::Threading::Real, .seed = 1});
    game.Start(QuietWorld());
    const auto beginSave = [] {
        // Here other threads really do run at the same time, so the save is begun under the world
        // lock.
        const engine::WorldLock hold;
        PlayerSave::Save([] { return SaveWorld(); }, [] {});
    };
    game.Connect(1, 2);
    // A save is still in progress while a route is made, and another while it is withdrawn again.
    // Only the first route, from 1 to 2, is left in the end.
    for (const int other : {0, 3, 4}) {
        beginSave();
        const AirplanePtr airplane = game.Connect(2, other);
        beginSave();
        game.Withdraw(airplane);
    }
    // The last save has to be on disk before the game is restarted from it.
    ASSERT_TRUE(game.RunUntil([] { return !PlayerSaveFile::isRunning; }));
    game.SaveAndReload();
    {
        // One hold covers the checks and the unloading, so the threads cannot change the lists
        // while they are compared.
        const engine::WorldLock hold;
        EXPECT_EQ(Hub().roads.size(), 1U);
        EXPECT_GT(Hub().myAirplanes.at(0)->tempValues.allFlyPassangers, 0);
        ExpectEachAirplaneInOnePlace();
        // Asks for new routes for all cities just before the scene goes, so that the threads have
        // to stop with work at hand.
        Hub().UpdateAllCitiesWithRoad();
        engine::Use<engine::Scenes>().Unload(scene::kGame);
    }
    // A save begun while the game scene is going away has to be over after one frame and must not
    // count as failed.
    beginSave();
    game.RunFrames(1);
    EXPECT_FALSE(PlayerSaveFile::isRunning || PlayerSaveFile::hasFailed);
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace airline
