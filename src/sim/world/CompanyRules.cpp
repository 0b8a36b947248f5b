/*
 * Checks the company's part of the world data: banks, aircraft market, problems, challenges and
 * storms. Each check builds an Entry that names the file and the row, then states through it the
 * conditions that the values must meet. CheckCompany runs them all. The market and the challenges
 * get the whole world, because they refer to airplane types and cities.
 */
#include <cstdint>
#include <limits>

#include "sim/world/WorldFiles.h"
#include "sim/world/WorldRules.h"

namespace airline::world_rules {
namespace {

// The three sizes are separate rules that happen to be equal: the rows of chanceTypes, the ids in
// initAirplanes and the texts of a problem's outcome.
constexpr std::size_t kOfferCategories = 3;
constexpr std::size_t kFirstOffers = 3;
constexpr std::size_t kClaimOutcomes = 3;

void CheckBanks(const BanksData& banks) {
    Entry(world_file::kCompany, "banks")
        .Require(!banks.nameBanks.empty() && !banks.templates.empty(), "needs names and templates");
    for (std::size_t i = 0; i < banks.templates.size(); ++i) {
        const BanksData::Template& terms = banks.templates[i];
        const Entry entry(world_file::kCompany, fmt::format("banks.templates[{}]", i));
        // Equal limits are allowed here and in the ranges below, which gives a fixed value. Only
        // sums must be above 0: years may start at 0, and for percentages just the order is
        // checked.
        entry.Require(0 < terms.minSum && terms.minSum <= terms.maxSum,
                      "minSum must be above 0 and at most maxSum");
        // Covers minSum too, which is at most maxSum. The highest sum that passes is 2147483647.
        entry.Require(terms.maxSum <= std::numeric_limits<std::int32_t>::max(), "maxSum must fit in 32 bits");
        entry.Require(terms.minPercent <= terms.maxPercent, "minPercent is above maxPercent");
        entry.Require(0 <= terms.minYear && terms.minYear <= terms.maxYear,
                      "minYear must be between 0 and maxYear");
    }
}

void CheckMarket(const WorldData& world) {
    const MarketData& market = world.company.market;
    const Entry entry(world_file::kCompany, "market");
    entry.RequireSize("initAirplanes", market.initAirplanes, kFirstOffers);
    for (const int id : market.initAirplanes) {
        entry.Require(world.FindAirplane(id) != nullptr, "initAirplanes names the unknown type {}", id);
    }
    entry.RequireSize("chanceTypes", market.chanceTypes, kOfferCategories);
    for (const MarketData::ChanceType& category : market.chanceTypes) {
        for (int flightClass = 0; flightClass < kAirplaneClasses; ++flightClass) {
            // A weight above 0 needs at least one airplane type of that class. If class 2 has
            // weight 20 and the types are all of class 0 or 1, the rule fails; with weight 0 it
            // holds.
            entry.Require(
                category.chanceTypesPerLevel.at(flightClass) <= 0 ||
                    std::ranges::count(world.airplanes, flightClass, &AirplanePlorvant::classFlight) > 0,
                "class {} has a weight but no type", flightClass);
        }
    }
}

void CheckProblems(const std::vector<ProblemTemplate>& problems) {
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const ProblemTemplate& kind = problems[i];
        const Entry entry(world_file::kProblems, i, kind.id);
        entry.RequireUnique("id", problems, i, &ProblemTemplate::id);
        entry.Require(std::ranges::count(problem_kind::kAll, kind.id) > 0, "the game raises no such problem");
        // These two kinds need the outcome texts whatever their buttons are. Another kind needs
        // them if its first button is Yes or its second is Random; a Yes on the second alone does
        // not ask for them.
        const bool isClaim = kind.id == problem_kind::kLostBaggage || kind.id == problem_kind::kEmergency;
        if (isClaim || kind.typeBtn1 == ProblemTemplate::TypeBtn::Yes ||
            kind.typeBtn2 == ProblemTemplate::TypeBtn::Random) {
            entry.RequireSize("textSucces", kind.textSucces, kClaimOutcomes);
        }
    }
}

void CheckChallenges(const WorldData& world) {
    const auto& challenges = world.company.challenges;
    for (std::size_t i = 0; i < challenges.size(); ++i) {
        const ChalengeData& challenge = challenges[i];
        const Entry entry(world_file::kChallenges, i, challenge.label);
        entry.RequireUnique("id", challenges, i, &ChalengeData::id);
        entry.RequirePositive("valueToFinish", challenge.valueToFinish);
        // city1 decides whether the pair is checked. A Route challenge must name both cities;
        // another type may leave city1 at kNoCity, but once it is set, city2 must be a different
        // known city.
        if (challenge.type == ChalengeData::Type::Route || challenge.city1 != ChalengeData::kNoCity) {
            entry.RequireCity("city1", challenge.city1, world);
            entry.RequireCity("city2", challenge.city2, world);
            entry.Require(challenge.city1 != challenge.city2, "joins a city to itself");
        }
        if (challenge.type == ChalengeData::Type::AllContinent) {
            // One city would have nothing to connect to, so a continent counts from two on. The
            // comparison is exact, so the spelling must match nameIcon.
            entry.Require(std::ranges::count(world.cities, challenge.nameToCompare, &CityData::nameIcon) >= 2,
                          "\"{}\" is not a continent with cities to connect", challenge.nameToCompare);
        }
    }
}

void CheckStorms(const CompanyData& company) {
    const Entry settings(world_file::kCompany, "storms");
    settings.RequirePositive("speed", company.storms.speed);
    settings.RequirePositive("speedBeginAndFinish", company.storms.speedBeginAndFinish);
    // An empty list of tracks is accepted only while chanceCreate is 0 or less.
    settings.Require(company.storms.chanceCreate <= 0 || !company.tracks.empty(),
                     "storms can form, but have no tracks");
    for (std::size_t i = 0; i < company.tracks.size(); ++i) {
        const CyclonData& track = company.tracks[i];
        const Entry entry(world_file::kStorms, i, track.id);
        entry.RequireUnique("id", company.tracks, i, &CyclonData::id);
        entry.Require(track.pos.size() >= 2, "a track needs two points");
        // The cities pass latitude and longitude in this order, so x is the latitude and y the
        // longitude.
        for (const glm::vec2 point : track.pos) {
            entry.RequireOnGlobe(point.x, point.y);
        }
    }
}

}  // namespace

void CheckCompany(const WorldData& world) {
    CheckBanks(world.company.banks);
    CheckMarket(world);
    CheckProblems(world.company.problems);
    CheckChallenges(world);
    CheckStorms(world.company);
}

}  // namespace airline::world_rules
