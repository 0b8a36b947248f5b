// AIRLINE_SEED and AIRLINE_ROUNDS choose other or more changes to the save.
#include "app/Utils.h"
#include "app/save/PlayerSave.h"
#include "app/save/PlayerSaveFile.h"
#include "app/widgets/Popup.h"
#include "company/banks/Banks.h"
#include "company/market/ShopAirplines.h"
#include "company/problems/MyProblems.h"
#include "engine/io/Files.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/RandomPlayer.h"
#include "scenes/game/GameScene.h"
#include "screens/airplane/AirplanePanel.h"
#include "sim/save/SaveKeys.h"
#include "sim/save/WorldSave.h"
#include "support/game/GameScreenTest.h"
#include "support/game/TestGame.h"

namespace airline {
namespace {

constexpr int kChangesPerRound = 8;
// PlayDays(3) alone runs 3 * 40 + 5 = 125 frames, so an error in every frame would go well past
// this.
constexpr std::size_t kMostOverflows = 60;

/// Where one value lies in a record's JSON.
struct Value {
    // The key of the record in PlayerSave. The offsets below hold only as long as the text of that
    // record is unchanged.
    std::string record;
    std::size_t start = 0;
    std::size_t length = 0;
};

/// The game writes no blanks, and none of its texts holds a bracket or a comma.
std::size_t LengthOfValue(std::string_view json) {
    // Measures the value at the front of the text, up to the comma or closing bracket that ends
    // it. In `[1,2],"x":3` the first comma is at depth 1 and is passed over, the second is at
    // depth 0, and the length is 5.
    int depth = 0;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '[' || json[i] == '{') ++depth;
        // A bracket that was never opened here belongs to the enclosing list or object, and so
        // ends the value: `7}` has length 1. The depth goes down only when a closing bracket is
        // met.
        if ((json[i] == ']' || json[i] == '}') && --depth < 0) return i;
        if (json[i] == ',' && depth == 0) return i;
    }
    return json.size();
}

/// The values by the names of their fields, so that the thousands of passengers do not draw every change. The
/// makers' offers are many and alike, and would draw most changes of their own.
std::map<std::string, std::vector<Value>> ListValues(bool withMakers = false) {
    // Within one record the places of a field are listed from front to back, which LoadWithEvery
    // relies on when it replaces them from the back.
    std::map<std::string, std::vector<Value>> fields;
    for (const auto& key : PlayerSaveFile::Snapshot()._stringName) {
        if (!key->starts_with(Utils::SAVE_PREFIX)) continue;
        if (!withMakers && key->ends_with(save_key::kManufacturerOffers)) continue;
        const std::string json = PlayerSave::GetString(*key);
        // The key is cut at its first digit, so numbered records of one sort share their field
        // names: `game_city_3` and `game_city_12` both give `game_city_`. A key without digits is
        // kept whole.
        const std::string kind = key->substr(0, key->find_first_of("0123456789"));
        const auto add = [&](const std::string& name, std::size_t start) {
            const std::size_t length = LengthOfValue(std::string_view(json).substr(start));
            // Nothing lies between the brackets of an empty list, so it gets no entry for its
            // first element.
            if (length > 0) fields[name].push_back({*key, start, length});
        };
        // The whole record is a value too, listed under the bare name. This is how a record that
        // is just a number, such as `game_money`, can be reached.
        add(kind, 0);
        // Finds each quote followed by a colon, and reads the name backwards from there. In
        // `{"a":[5,6]}` that quote is at 3, the name is the one character at 2, and the value
        // starts at 5. As it is a list, its first element at 6 is added as `a[0]`. Fields of
        // nested objects are found in the same way, under the same record's name.
        for (std::size_t end = 0; (end = json.find("\":", end + 1)) != std::string::npos;) {
            const std::size_t begin = json.rfind('"', end - 1) + 1;
            const std::string name = kind + "." + json.substr(begin, end - begin);
            add(name, end + 2);
            if (json.at(end + 2) == '[') add(name + "[0]", end + 3);
        }
    }
    return fields;
}

// Holds one sound save, made afresh for each test, and the means to spoil it. The order is fixed:
// restart the game, write `sound` back to the file, load it into PlayerSave, change records there,
// and only then start the scene, which builds the world from the changed records. After that,
// LookAround and PlayDays put the loaded values to use.
class TamperedSave : public testing::Test {
protected:
    void SetUp() override {
        // The company's rules come from the shipped data while the cities stay those of
        // QuietWorld, so challenges that name a city are dropped. All later starts use this same
        // changed world.
        world.company = WorldData::Shipped().company;
        world.company.storms.chanceCreate = 100;
        std::erase_if(world.company.challenges, [](const auto& goal) { return goal.city1 != goal.kNoCity; });
        // Their weights are saved with them.
        for (CityData& city : world.cities)
            city.passangerRndGenerateFavoriteRoad = {
                {.cityID = (city.id + 1) % static_cast<int>(world.cities.size()), .value = 20}};
        game.Start(world, BuildGameScene);
        game.Connect(0, 1);
        game.Connect(1, 2);
        game.Connect(1, 2, 1);
        // The last route is withdrawn again, so that the save also holds what a withdrawal leaves
        // behind.
        game.Withdraw(game.Connect(3, 4));
        // The save must hold a value for each field that the tests name, because LoadWithEvery
        // looks the field up with at(), which throws when it is absent. Problems and a loan are
        // therefore created here; a list left empty would have no fields to spoil.
        MyProblems::instance->AddProblem(problem_kind::kLostBaggage, 120'000, 480'000, 0, 12, 50);
        MyProblems::instance->AddProblem(problem_kind::kDearTicket, 1, 8, 2.5f, 2);
        MyProblems::instance->ShowAllProblems();
        Banks::instance->Take(Banks::instance->items.at(0));
        PlayDays(2);
        // Waits for a flight in the air, so that one is saved along with the parked airplanes.
        ASSERT_TRUE(game.RunUntil([] { return !Hub().airplanesInRoute.empty(); }));
        // One clean round of saving and loading comes first, so that errors seen later stem from
        // the spoilt values.
        game.SaveAndReload();
        ASSERT_THAT(game.log.Errors(), testing::IsEmpty());
        sound = engine::ReadFile(PlayerSaveFile::saveFile());
    }

    // Returns a copy, so it may draw from a temporary. std::next lets it walk a map as well as a
    // vector. The list must not be empty, as the remainder is taken by its size.
    auto Pick(const auto& list) { return *std::next(std::begin(list), dice() % std::size(list)); }

    /// Mostly of the same type, since a wrong type has the whole record refused and so reaches less code.
    std::string Spoil(const std::string& value) {
        using Texts = std::vector<std::string>;
        // One time in twelve the replacement ignores the type of the value.
        if (dice() % 12 == 0) return Pick(Texts{"null", "\"x\"", "[]", "{}", "true", "[null]", "0.5"});
        if (value.starts_with('[')) {
            // The first element, which is empty for `[]`.
            const std::string first = value.substr(1, LengthOfValue(value.substr(1)));
            // Empties the list, cuts it to its first element, or doubles that element: `[4,5]`
            // becomes `[]`, `[4]` or `[4,4,5]`. An empty list may get a 7 instead.
            return Pick(
                Texts{"[]", "[" + first + "]", first.empty() ? "[7]" : "[" + first + "," + value.substr(1)});
        }
        if (value.starts_with('{')) return "{}";
        if (value.starts_with('"')) return Pick(Texts{"\"\"", "\"unknown\""});
        if (value == "true" || value == "false") return value == "true" ? "false" : "true";
        // A number counts as a fraction only if it is written with a point; otherwise it gets one
        // of the whole numbers below, which include the ends of the 32-bit range and the top of
        // the 64-bit one.
        if (value.find('.') != std::string::npos) return Pick(Texts{"0.0", "-1.0", "1e9", "3e38", "-3e38"});
        return Pick(Texts{"0", "1", "-1", "77777", "2147483647", "-2147483648", "9223372036854775807"});
    }

    /// Changes one value in the store, and says which.
    std::string Tamper() {
        // Draws the field first and then one of its values, so a field with thousands of values is
        // as likely as one with a single value. The list is made anew for each change, since the
        // one before may have shifted the places in its record.
        const auto [name, values] = Pick(ListValues());
        const Value value = Pick(values);
        std::string json = PlayerSave::GetString(value.record);
        const std::string spoilt = Spoil(json.substr(value.start, value.length));
        PlayerSave::SetString(value.record, json.replace(value.start, value.length, spoilt));
        return fmt::format("{} = {:.40}\n", name, spoilt);
    }

    void PlayDays(int days) {
        constexpr int kFramesPerDay = 40;
        for (int frame = 1; frame <= days * kFramesPerDay; ++frame) {
            // Set just before the last step of each day, so that this step ends it. Two days take
            // 80 steps, with the timer pushed at steps 40 and 80, and five frames more to settle.
            if (frame % kFramesPerDay == 0) TimeController::instance->dayTimer = kHoursPerDay;
            game.GetEngine().Step(0.2f);
        }
        game.RunFrames(5);
    }

    // Opens the main panels and clicks through their rows, then opens each airplane, each offer
    // and each city. A value that loads without complaint may still fail once a panel computes
    // with it or shows it.
    void LookAround() {
        GameUI& screen = *GameUI::instance;
        const auto look = [this](const ui::Action& open) {
            engine::Guarded(open);
            // Lets the opened panel live for a few frames, so that its updates run and not just
            // its opening.
            game.RunFrames(3);
        };
        for (std::size_t i = 0; i < GameUI::kMainPanelCount; ++i) {
            const auto panel = static_cast<MainPanel>(i);
            look([&] { screen.OpenMainPanel(panel); });
            ClickRows(panel);
        }
        const auto lookAt = [&](const std::vector<AirplanePtr>& airplanes, bool isOffer) {
            // Goes through a copy, because the frames run inside the loop may change the game's
            // own list, which would invalidate the iteration.
            for (const AirplanePtr& airplane : std::vector(airplanes)) {
                look([&] { screen.OpenPanelAirplane(airplane, isOffer); });
                // Each sheet, even where its button is hidden: no airplane may have prices without a route.
                AirplanePanel& panel = *AirplanePanel::instance;
                // The buttons are reached through the panel opened just before, so each airplane's
                // sheets are opened with its own figures.
                for (const auto& button : {panel.flight.btnTicketAirplane, panel.flight.btnGraphAirplane,
                                           panel.btnHistoryAirplane})
                    look([&button] { button->Click(); });
            }
        };
        lookAt(Hub().myAirplanes, false);
        lookAt(Hub().shopAirplanes, true);
        lookAt(ShopAirplines::instance->airplanesManufacture, true);
        for (const auto& city : Hub().cities) look([&] { screen.OpenPanelCity(*city, true); });
        screen.ClearScreen();
    }

    /// Each button of the panel's lists in turn, from a panel opened afresh each time.
    void ClickRows(MainPanel panel) {
        // The rows are gathered again on each pass, because a click and the reopening may replace
        // the buttons or change their number. The loop ends once i is past the last row, so a
        // panel without lists is left at once.
        for (std::size_t i = 0;; ++i) {
            std::vector<engine::Handle<ui::Button>> rows;
            engine::Use<ui::EventSystem>().Walk([&rows](ui::Element& element) {
                auto* button = dynamic_cast<ui::Button*>(&element);
                // For an element that is no button the cast gives null, and the loop does not run.
                // Otherwise it climbs the parents until it meets a ScrollView, which marks the
                // button as part of a list.
                for (const ui::Element* above = button; above; above = above->Parent()) {
                    if (dynamic_cast<const ui::ScrollView*>(above)) {
                        rows.emplace_back(button);
                        return;
                    }
                }
            });
            if (i >= rows.size()) return;
            engine::Guarded([&] { rows[i]->Click(); });
            game.RunFrames(3);
            // The click may have led to another panel, so the first one is brought back before the
            // next row is looked for.
            engine::Guarded([&] { GameUI::instance->OpenMainPanel(panel); });
            game.RunFrames(3);
        }
    }

    /// Loads the sound save again, with `spoilt` in the place of every value of the field.
    void LoadWithEvery(const std::string& field, const std::string& spoilt) {
        // Starting again from the sound save keeps the edits of one case out of the next.
        game.Restart();
        engine::WriteFile(PlayerSaveFile::saveFile(), sound);
        PlayerSave::Load();
        std::map<std::string, std::string> records;
        // All places are taken from the unchanged records, before the first replacement.
        const std::vector<Value> values = ListValues(true).at(field);
        for (const Value& value : values)
            records.try_emplace(value.record, PlayerSave::GetString(value.record));
        // From the back, so that each place is still where it was found.
        for (const Value& value : values | std::views::reverse)
            records[value.record].replace(value.start, value.length, spoilt);
        // Each record goes back to the store once, with all its replacements made.
        for (const auto& [record, json] : records) PlayerSave::SetString(record, json);
        game.Start(world, BuildGameScene);
    }

    // The bytes of the save file as SetUp left it. No test changes them.
    std::string sound;
    // Seeded for each test, so that a run with the same seed makes the same changes.
    std::mt19937 dice{static_cast<std::uint32_t>(Knob("AIRLINE_SEED", 1))};
    WorldData world = QuietWorld();
    TestGame game;
};

TEST_F(TamperedSave, LoadsPlaysOnAndIsSavedAgain) {
    for (int round = Knob("AIRLINE_ROUNDS", 8); round > 0; --round) {
        game.Restart();
        engine::WriteFile(PlayerSaveFile::saveFile(), sound);
        PlayerSave::Load();
        std::string changes;
        for (int i = 0; i < kChangesPerRound; ++i) changes += Tamper();
        // A failure in this round prints the list of changes that led to it.
        SCOPED_TRACE(changes);

        game.Start(world, BuildGameScene);
        // Read only after the start, since the day itself may be among the changed values. It is
        // read before LookAround, which therefore must not let a day go by.
        const int today = TimeController::instance->dayOfYear;
        LookAround();
        PlayDays(3);
        EXPECT_EQ(TimeController::instance->dayOfYear, today + 3);
        EXPECT_THAT(MisplacedAirplanes(), testing::IsEmpty());

        PlayerSave::Save([] { return SaveWorld(); }, [] {});
        // The save goes on in the background of the frames, so its result is looked at only once
        // it has stopped running.
        ASSERT_TRUE(game.RunUntil([] { return !PlayerSaveFile::isRunning; }));
        EXPECT_FALSE(PlayerSaveFile::hasFailed);

        // A sum at the end of its range may be refused now and then, but nothing may fail in every frame.
        std::vector<std::string> exceptions = game.log.Errors();
        // Reports of damaged values are to be expected here, so only lines about exceptions are
        // judged.
        std::erase_if(exceptions, [](const std::string& line) { return !line.starts_with("Exception"); });
        EXPECT_THAT(exceptions, testing::Each(testing::HasSubstr("integer")));
        EXPECT_LT(exceptions.size(), kMostOverflows);
        // Cleared so that the limit holds for one round and not for their sum.
        game.log.Clear();
    }
}

// Such a sum would overflow as soon as the rules added to it.
TEST_F(TamperedSave, SumsAtTheLimitOfTheirTypeAreSetAsideAndReported) {
    // Takes a number only for its type, and gives both ends of that type as text. For a 32-bit int
    // these are 2147483647 and -2147483648.
    const auto limits = [](auto number) {
        using Limits = std::numeric_limits<decltype(number)>;
        return std::array{std::to_string(Limits::max()), std::to_string(Limits::min())};
    };
    const auto [int32, int64] = std::pair{limits(0), limits(Money{0})};
    // Sixteen fields with two limits each make 32 loads. The type beside a field must be the one
    // it is stored in, or the value would not lie at the end of its range. `yearStat[0]` spoils
    // only the first element of each list.
    for (const auto& [field, ends] : std::vector<std::pair<std::string, std::array<std::string, 2>>>{
             {"game_money", int64},
             {"game_banks.summ", int64},
             {"game_credits.summ", int64},
             {"game_company.revenueValue", int64},
             {"game_company.flyingValue", int64},
             {"game_company.personalsValue", int64},
             {"game_company.buyAirplane", int64},
             {"game_company.investment", int64},
             {"game_yearStatRevenue.value", int64},
             {"game_yearStatFly.value", int64},
             {"game_my_airplanes.allFlyProfit", int64},
             {"game_my_airplanes.allFlySpend", int64},
             {"game_my_airplanes.costService", int64},
             {"game_my_airplanes.yearStat[0]", int64},
             {"game_my_airplanes.allFlyPassangers", int64},
             {"game_city_.count", int32}}) {
        for (const std::string& limit : ends) {
            SCOPED_TRACE(field + " = " + limit);
            LoadWithEvery(field, limit);
            LookAround();
            PlayDays(3);
            // The popup and the file prove that the damage was noticed. The check of the log below
            // cannot, since Each also accepts an empty list; it only rules out errors of another
            // kind.
            EXPECT_TRUE(Popup::isActive());
            EXPECT_TRUE(engine::FileExists(PlayerSaveFile::saveFile().string() + ".damaged-1"));
            EXPECT_THAT(game.log.Errors(), testing::Each(testing::StartsWith("Damaged save")));
            EXPECT_THAT(MisplacedAirplanes(), testing::IsEmpty());
            game.log.Clear();
        }
    }
}

// Figures that no game could reach: an endless or oversized fraction, a price, cost or count below zero, a
// record that refers to nothing, a twin, a day, month or term that no calendar or bank has. Each is set aside
// with its own line in the log, leaves every panel and row of a list working, and is not saved again.
TEST_F(TamperedSave, RecordsThatNoGameCouldReachAreSetAsideAndReported) {
    // One case: the text put in place of every value of a field, and what must come of it.
    // `written` takes its default from `spoilt`, so it has to stay below it. An empty `written`,
    // given as {}, leaves out the check of the next save.
    struct Edit {
        std::string field;
        std::string spoilt;
        /// In the log of the load.
        std::string note;
        /// What the game would write back for it, and how often it may still be found in the next save. None
        /// where the game writes the same itself.
        std::string written = spoilt;
        // Usually none may be left. The case that gives every offer the id 7 allows one, as a
        // single offer with that id has no twin.
        std::ptrdiff_t left = 0;
    };
    // 1e308 is beyond the range of a float, which ends near 3.4e38, so if kept in one it would be
    // written back as this text. 3e38 still fits, and is looked for as it stands.
    const std::string infinity = "\"Infinity\"";
    std::vector<Edit> edits{
        {"game_city_.otherCityChance", "1e308", "out of all proportion", infinity},
        {"game_city_.otherCityChance", "\"NaN\"", "out of all proportion"},
        {"game_city_.otherCityChance", "3e38", "out of all proportion"},
        {"game_city_.maxPower", "1e308", "out of all proportion", infinity},
        {"game_city_.timerRestoreAfterHuricaneDefault", "-1e308", "out of all proportion", "\"-Infinity\""},
        {"game_my_airplanes.timeService", "1e308", "out of all proportion", infinity},
        {"game_chalenges.value", "1e308", "out of all proportion", infinity},
        {"game_problems.cityOrAirplaneId", "999999", "a problem has no such kind"},
        {"game_problems.cityOrAirplaneId", "-1", "a problem has no such kind", {}},
        {"game_my_airplanes.departureCityID", "4321", "no such city"},
        {"game_my_airplanes.destinationCityID", "999999", "no such city"},
        {"game_shop_airplanes.departureCityID", "4321", "no such city"},
        {"game_shop_airplanes.destinationCityID", "999999", "no such city"},
        {"game_shop_airplanes.id", "7", "same id", "7", 1},
        {"game_shop_airplanes.year", "99999", "build year"},
        {"game_shop_airplanes.year", "-100000", "build year"},
        {"game_company.dayOfWeek", "13", "no such day"},
        {"game_company.dayOfWeek", "-1", "no such day"},
        {"game_lawyer_stat.dayOfWeek", "13", "no such day"},
        {"game_city_.dayOfWeek", "7", "no such day"},
        {"game_my_airplanes.dayOfWeek", "-1", "no such day"},
        {"game_yearStatRevenue.month", "13", "no such month"},
        {"game_yearStatTraffic.month", "-1", "no such month"},
        {"game_banks.years", "99999", "no such term"},
        {"game_credits.years", "-100000", "no such term"},
        {"game_credits.years", "-1", "no such term"},
        {"game_shop_airplanes.roadID", "-1", "is on a route"},
        {"game_shop_airplanes.roadID", "987654", "is on a route"},
        {"game_manufacture_airplanes.roadID", "-1", "is on a route"},
        {"game_my_airplanes.roadID", "987654", "is not on route"},
        {"game_my_airplanes.history",
         R"([{"city1":4321,"city2":0,"profit":0,"profitInWeek":0,"seats":0,"description":"m_1"}])",
         "former route"},
        {"game_my_airplanes.tickets",
         R"({"3":{"average":100,"minimum":100,"current":100,"cityID":4,"minimumProfit":100,"previewPrice":100}})",
         "another route"}};
    using Spoilt = std::vector<std::pair<std::string, std::string>>;
    // These share one expected note and the default checks, so only the field and its value are
    // listed.
    Spoilt belowZero{{"game_my_airplanes.priceRepair", "-50000"},
                     {"game_my_airplanes.tempDaysPayLeasing", "-3"},
                     {"game_my_airplanes.allFly", "-5"},
                     {"game_my_airplanes.indexFuel", "-1.0"},
                     {"game_my_airplanes.average", "-123.84"},
                     {"game_my_airplanes.minimum", "-198.6"},
                     {"game_banks.summ", "-9947000"},
                     {"game_banks.percent", "-12"},
                     {"game_banks.level", "-1"},
                     {"game_credits.summ", "-48187000"},
                     {"game_problems.count", "-12"},
                     {"game_problems.countWasAdded", "-1"},
                     {"game_problems.percent", "-50"},
                     {"game_problems.value", "-2.5"},
                     {"game_lawyer_stat.valueCourt", "-120000"},
                     {"game_lawyer_stat.valueHoutel", "-4000"},
                     {"game_company.buyAirplane", "-1459251"},
                     {"game_company.flyingValue", "-35855"},
                     {"game_company.personalsValue", "-20000"}};
    // The costs and terms of an airplane, whether it is the player's or on offer.
    for (const char* list : {"game_my_airplanes", "game_shop_airplanes", "game_manufacture_airplanes"}) {
        // The same seven fields are spoilt in each of the three lists, which adds 21 cases, such
        // as `game_shop_airplanes.cost`.
        for (const auto& [field, spoilt] : Spoilt{{"cost", "-2884122"},
                                                  {"costFly", "-870"},
                                                  {"costService", "-1"},
                                                  {"timeService", "-0.75"},
                                                  {"levelLeasing", "-1"},
                                                  {"costRepaireDefault", "-616333"},
                                                  {"rangeRepaireDefault", "-43.2"}})
            belowZero.emplace_back(fmt::format("{}.{}", list, field), spoilt);
    }
    for (const auto& [field, spoilt] : belowZero) edits.push_back({field, spoilt, "below zero"});

    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.field + " = " + edit.spoilt);
        LoadWithEvery(edit.field, edit.spoilt);
        // Checked before anything is opened or played, so the note must come from the load itself.
        // The log was cleared after the case before.
        EXPECT_TRUE(game.log.Contains(edit.note));
        LookAround();
        PlayDays(3);
        // Loans that are still there after the load must not have a negative weekly share, which
        // is what a term below zero could lead to.
        for (const BankItemPtr& loan : MyCompany::instance->myCredits)
            EXPECT_GE(loan->WeeklyPrincipal(loan->startSumm), 0);
        PlayerSave::Save([] { return SaveWorld(); }, [] {});
        ASSERT_TRUE(game.RunUntil([] { return !PlayerSaveFile::isRunning; }));

        EXPECT_THAT(game.log.Errors(), testing::Each(testing::StartsWith("Damaged save")));
        // Reads the store after the new save, when the records have been written from the running
        // game.
        const auto saved = ListValues(true);
        const auto isWritten = [&edit](const Value& value) {
            // Compares the exact text, so `written` must be spelled just as the game writes it.
            return PlayerSave::GetString(value.record).substr(value.start, value.length) == edit.written;
        };
        // A field can be missing from the new save when all records that had it were set aside,
        // and at() would then throw.
        if (!edit.written.empty() && saved.contains(edit.field))
            EXPECT_LE(std::ranges::count_if(saved.at(edit.field), isWritten), edit.left);
        EXPECT_THAT(MisplacedAirplanes(), testing::IsEmpty());
        // The next case looks for its own note, which a line left from this one could stand in
        // for.
        game.log.Clear();
    }
}

}  // namespace
}  // namespace airline
