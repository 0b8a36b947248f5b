/*
 * Holds the shipped world to demands that go beyond its validation: enough content, true distances
 * and seasons, a playable start on every continent, and a text for every key. The tests only read
 * the world kept by the fixture. Its helpers carry the shared work: Kilometres measures routes,
 * Favours tells whether one city lists another, and KeysOf collects the usable text keys of a
 * language.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "app/Continents.h"
#include "app/Utils.h"
#include "app/text/LocalizationManager.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Xml.h"
#include "engine/math/Math.h"
#include "sim/world/WorldData.h"

namespace airline {
namespace {

// In globe units, not kilometres. Multiplied by Utils::CooficientRealWorld it has to come near the
// Earth's radius of about 6371 km, or the distance test fails.
constexpr float kGlobeRadius = 20;

/// The data that comes with the game, loaded through the validation.
class ShippedWorld : public testing::Test {
protected:
    // Throws for an unknown code, so a misspelt airport ends the test with that code in the
    // message instead of dereferencing null.
    const CityData& CityOf(std::string_view code) const {
        const CityData* city = world.FindCity(code);
        return city != nullptr ? *city : throw std::out_of_range(std::string(code));
    }

    // Great-circle distance: the angle between the two places, in radians, times the radius. A
    // quarter of the way round is 90 degrees or 1.571 radians, which gives 31.4 globe units before
    // the scaling to kilometres. The points lie on a sphere of radius 1 because only their angle
    // counts.
    static float Kilometres(const CityData& a, const CityData& b) {
        const float degrees = engine::AngleBetween(engine::PointOnSphere(a.latitude, a.longitude, 1),
                                                   engine::PointOnSphere(b.latitude, b.longitude, 1));
        return glm::radians(degrees) * kGlobeRadius * Utils::CooficientRealWorld;
    }

    // Looks in one direction only; callers that need a mutual favourite ask twice with the cities
    // swapped.
    static bool Favours(const CityData& from, const CityData& to) {
        return std::ranges::any_of(from.passangerRndGenerateFavoriteRoad,
                                   [&](const auto& favourite) { return favourite.cityID == to.id; });
    }

    static std::set<std::string> KeysOf(std::string_view language) {
        const auto file = engine::Paths::GameData(fmt::format("Lang/{}.xml", language));
        std::set<std::string> keys;
        for (const engine::XmlElement& entry : engine::ParseXml(engine::ReadFile(file)).children) {
            // An entry without text is skipped, so an untranslated key counts as missing in the
            // tests below.
            if (!entry.text.empty()) {
                keys.emplace(entry.Attribute("name").value());
            }
        }
        return keys;
    }

    const WorldData& world = WorldData::Shipped();
};

TEST_F(ShippedWorld, HoldsAWholeGame) {
    EXPECT_GE(world.cities.size(), 200U);
    EXPECT_GE(world.company.tracks.size(), 150U);
    EXPECT_EQ(world.company.problems.size(), problem_kind::kAll.size());
    ASSERT_EQ(world.tuning.levelTraffic.size(), 5U);
    for (int level = 0; level < 5; ++level) {
        EXPECT_GT(std::ranges::count(world.company.banks.templates, level, &BanksData::Template::level), 0);
    }
    for (const std::string_view continent : kContinents) {
        // Exactly one: a continent without a challenge fails, and so does one with two.
        EXPECT_EQ(std::ranges::count(world.company.challenges, continent, &ChalengeData::nameToCompare), 1);
    }
    for (const CityData& city : world.cities) {
        SCOPED_TRACE(city.airportCode);
        // Stricter than Validate, which also accepts level 5.
        EXPECT_LT(city.level, 5) << "no company ever reaches this city";
        EXPECT_GE(city.passangerRndGenerateFavoriteRoad.size(), 6U);
        EXPECT_LE(city.passangerRndGenerateFavoriteRoad.size(), 12U);
        EXPECT_FALSE(city.grants.empty());
    }
}

TEST_F(ShippedWorld, CitiesLieWhereTheyDoOnEarth) {
    for (const auto& [from, to, kilometres] : {std::tuple{"JFK", "LHR", 5540.0f},
                                               {"JFK", "LAX", 3975.0f},
                                               {"SIN", "LAX", 14100.0f},
                                               {"SYD", "SCL", 11340.0f},
                                               {"CAI", "JNB", 6270.0f},
                                               {"RIX", "VNO", 267.0f}}) {
        // The tolerance is relative: 2 percent allows about 111 km between JFK and LHR, but only
        // 5.3 km between RIX and VNO. The routes cross the equator and the 180th meridian too, so
        // a wrong sign in a coordinate shows up.
        EXPECT_NEAR(Kilometres(CityOf(from), CityOf(to)), kilometres, kilometres * 0.02f) << from << to;
    }
}

TEST_F(ShippedWorld, NoCityHidesAnother) {
    for (const CityData& a : world.cities) {
        // Relies on the validated rule that an id equals its index. City 2 is compared with cities
        // 0 and 1, and city 0 with none, so each pair is measured once and no city meets itself.
        for (const CityData& b : std::span(world.cities).first(a.id)) {
            EXPECT_GT(Kilometres(a, b), 180) << a.airportCode << b.airportCode;
        }
    }
}

TEST_F(ShippedWorld, SeasonsAreReversedInTheSouth) {
    constexpr int kJanuary = 0;
    constexpr int kJuly = 6;
    // Months count from 0, so July is 6. CHC swaps the two months of RIX, which means that one
    // calendar used for both hemispheres would fail for one of them.
    for (const auto& [code, summer, winter] :
         {std::tuple{"RIX", kJuly, kJanuary}, {"CHC", kJanuary, kJuly}}) {
        const CityData& city = CityOf(code);
        EXPECT_GT(city.temperatureOfYear[summer].x, city.temperatureOfYear[winter].y) << code;
        EXPECT_LT(city.trafficOfYear[summer], city.trafficOfYear[winter]) << code;
    }
}

TEST_F(ShippedWorld, TheLessonCanBeFollowed) {
    const MarketData& market = world.company.market;
    // The dereference depends on validation, which refuses an initAirplanes entry that names an
    // unknown type.
    const AirplanePlorvant& type = *world.FindAirplane(market.initAirplanes[2]);
    const CityData& riga = CityOf("RIX");
    const CityData& vilnius = CityOf("VNO");
    // A maximum of 0 means that neither city nor the airplane's class is above the starting level.
    EXPECT_EQ(std::max({riga.level, vilnius.level, type.classFlight}), 0);
    EXPECT_TRUE(Favours(riga, vilnius) && Favours(vilnius, riga));
    EXPECT_GT(type.lengthFlightReal, Kilometres(riga, vilnius));
    EXPECT_LT(type.cost, world.tuning.myMoney);

    // A day adds two used offers at most, and two "new" ones that turn out too old. Even that must not
    // push the lesson's airplane off the market before the game begins.
    EXPECT_GT(market.maxAirplanes, 4 * market.maxInit);
}

TEST_F(ShippedWorld, AnAirlineCanStartOnEveryContinent) {
    const float range = world.FindAirplane(world.company.market.initAirplanes[2])->lengthFlightReal;
    // Counts the cities a beginner could serve from this base: level 0, favourites in both
    // directions and strictly within range of the lesson's airplane. The other city may lie on
    // another continent.
    const auto goodFirstRoutes = [&](const CityData& base) {
        return std::ranges::count_if(world.cities, [&](const CityData& other) {
            return other.level == 0 && Favours(base, other) && Favours(other, base) &&
                   Kilometres(base, other) < range;
        });
    };
    for (const std::string_view continent : kContinents) {
        // One suitable base per continent is enough, but it must be at level 0 itself and have
        // three such routes.
        EXPECT_TRUE(std::ranges::any_of(world.cities, [&](const CityData& city) {
            return city.nameIcon == continent && city.level == 0 && goodFirstRoutes(city) >= 3;
        })) << continent;
    }
}

TEST_F(ShippedWorld, EveryPlaceIsNamedInEveryLanguage) {
    for (const std::string_view language : LocalizationManager::keys) {
        const std::set<std::string> keys = KeysOf(language);
        for (const CityData& city : world.cities) {
            // City 0 needs the keys c_0 and a_0 along with its country's name key. The country can
            // be dereferenced because validation refuses unknown ones.
            for (const std::string& key : {fmt::format("c_{}", city.id), fmt::format("a_{}", city.id),
                                           world.FindCountry(city.country)->nameKey}) {
                EXPECT_TRUE(keys.contains(key)) << language << ' ' << key;
            }
        }
    }
}

TEST_F(ShippedWorld, EveryTextKeyInTheDataExists) {
    // A copy of the bank names, to which the keys of problems and challenges are added without
    // touching the world.
    std::vector<std::string> wanted = world.company.banks.nameBanks;
    for (const ProblemTemplate& kind : world.company.problems) {
        wanted.insert(wanted.end(), {kind.text, kind.keyLangForHistory, kind.labelFilter, kind.textButton1,
                                     kind.textButton2});
        wanted.insert(wanted.end(), kind.textSucces.begin(), kind.textSucces.end());
    }
    for (const ChalengeData& challenge : world.company.challenges) {
        wanted.push_back(challenge.label);
    }
    // These keys are looked up in EN_us alone, unlike the place names, which are checked in every
    // language.
    const std::set<std::string> keys = KeysOf("EN_us");
    for (const std::string& key : wanted) {
        EXPECT_TRUE(keys.contains(key)) << key;
    }
}

}  // namespace
}  // namespace airline
