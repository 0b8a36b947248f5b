/*
 * Checks that unusable world data is refused with a WorldError that says where the trouble is. One
 * path spoils a world in memory and calls Validate, the other damages a file on disk and calls
 * Load, so both the rules and the reading are covered. A further test holds the upper bound of the
 * city level from the accepted side.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "sim/world/WorldData.h"
#include "support/engine/TemporaryHome.h"

namespace airline {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(BadWorld, ABrokenRuleIsReportedWithItsFileEntryAndReason) {
    // Pairs a fragment of the expected message with the change that provokes it. The changes
    // capture nothing, so they convert to plain function pointers. Some sit right at a limit: two
    // equal levelAssets thresholds already fail, because the list must rise strictly, and
    // 3,000,000,000 would fit in 32 unsigned bits but is above the signed maximum of
    // 2,147,483,647.
    const std::vector<std::pair<std::string, void (*)(WorldData&)>> cases{
        {"cities.json: [1] VNO: id is 7, but must be the index", [](WorldData& w) { w.cities[1].id = 7; }},
        {"cities.json: [1] RIX: airportCode RIX is used twice",
         [](WorldData& w) { w.cities[1].airportCode = "RIX"; }},
        {"cities.json: [0] RIX: unknown country \"XX\"", [](WorldData& w) { w.cities[0].country = "XX"; }},
        {"[0] RIX: unknown continent \"atlantis\"", [](WorldData& w) { w.cities[0].nameIcon = "atlantis"; }},
        {"[0] RIX: level is 6, not between 0 and 5", [](WorldData& w) { w.cities[0].level = 6; }},
        {"[0] RIX: levelLostBaggage has no row for level 0",
         [](WorldData& w) { w.tuning.levelLostBaggage.clear(); }},
        {"[0] RIX: a favourite names the unknown city 9999",
         [](WorldData& w) { w.cities[0].passangerRndGenerateFavoriteRoad[2].cityID = 9999; }},
        {"[0] RIX: timerToNextDeparture must stay above 0",
         [](WorldData& w) { w.cities[0].improveValueDeparture[3] = 99; }},
        {"tuning.json: levelAssets: the thresholds must be above 0 and rise",
         [](WorldData& w) { w.tuning.levelAssets[2] = w.tuning.levelAssets[1]; }},
        {"tuning.json: levelAssetsRelaxing: the list has 4 entries, not 5",
         [](WorldData& w) { w.tuning.levelAssetsRelaxing.pop_back(); }},
        {"speedReal is 0, not above 0", [](WorldData& w) { w.airplanes[3].speedReal = 0; }},
        {"prefab \"\" does not name a model", [](WorldData& w) { w.airplanes[2].prefab.clear(); }},
        {"prefab \"../icon\" does not name a model", [](WorldData& w) { w.airplanes[2].prefab = "../icon"; }},
        {"company.json: market: initAirplanes names the unknown type 1",
         [](WorldData& w) { w.company.market.initAirplanes[2] = 1; }},
        {"company.json: market: class 3 has a weight but no type",
         [](WorldData& w) { std::erase_if(w.airplanes, [](auto& type) { return type.classFlight == 3; }); }},
        {"company.json: banks.templates[1]: maxSum must fit in 32 bits",
         [](WorldData& w) { w.company.banks.templates[1].maxSum = 3'000'000'000; }},
        {"problems.json: [0] lost_baggage: textSucces has 2 entries, not 3",
         [](WorldData& w) { w.company.problems[0].textSucces.pop_back(); }},
        {"city2 names the unknown city -1", [](WorldData& w) { w.company.challenges[0].city2 = -1; }},
        {"a track needs two points", [](WorldData& w) { w.company.tracks[5].pos.resize(1); }},
    };
    for (const auto& [message, spoil] : cases) {
        // A new local world for every case keeps the damage of one from reaching the next.
        WorldData world = WorldData::Shipped();
        spoil(world);
        // The matcher calls the lambda itself and looks for the fragment anywhere in the message.
        // A case therefore also fails when a different rule objects first.
        EXPECT_THAT([&] { world.Validate(); }, ThrowsMessage<WorldError>(HasSubstr(message)));
    }
}

TEST(BadWorld, TheTopCityLevelIsAccepted) {
    WorldData world = WorldData::Shipped();
    // The highest level in the range 0 to 5, next to the 6 that the table above expects to be
    // refused.
    world.cities[0].level = 5;
    EXPECT_NO_THROW(world.Validate());
}

TEST(BadWorld, ADamagedFileStopsTheLoad) {
    const engine::TemporaryHome home;
    const std::filesystem::path folder = engine::Paths::UserData() / "world";
    // Creates missing parent folders too, which the copy below would not do.
    std::filesystem::create_directories(folder);
    std::filesystem::copy(engine::Paths::GameData("world"), folder);
    const auto load = [&] { WorldData::Load(folder); };
    // The intact text stays in memory, so each round damages the original and not the result of
    // the round before.
    const std::string cities = engine::ReadFile(folder / "cities.json");

    struct Damage {
        std::string_view from, to, blame;
    };
    // The first four cases fail while the file is read. The last is well-formed JSON and breaks
    // only the index rule, which shows that Load validates as well. The comma in the search text
    // matters: without it, "id": 1 would also match the start of "id": 10.
    for (const auto& [from, to, blame] : {
             Damage{R"("level": 0)", R"("level": "low")", "[0].level"},
             Damage{R"("costHotel")", R"("costHostel")", "costHostel"},
             Damage{R"("trafficOfYear": [)", R"("trafficOfYear": [1, )", "trafficOfYear"},
             Damage{R"("id": 1,)", R"("id": 1)", "not valid JSON"},
             Damage{R"("id": 1,)", R"("id": 2,)", "must be the index"},
         }) {
        // Only the first occurrence is replaced. If the shipped file no longer contains the search
        // text, find returns npos and replace throws std::out_of_range, so a stale case cannot
        // pass unnoticed.
        engine::WriteFile(folder / "cities.json",
                          std::string(cities).replace(cities.find(from), from.size(), to));
        EXPECT_THAT(load, ThrowsMessage<WorldError>(AllOf(HasSubstr("cities.json"), HasSubstr(blame))));
    }

    engine::DeleteFile(folder / "cities.json");
    EXPECT_THAT(load, ThrowsMessage<WorldError>(HasSubstr("cities.json")));
}

}  // namespace
}  // namespace airline
