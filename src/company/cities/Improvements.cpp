/*
 * Sells city improvements and takes donations for cities that are recovering. A table ties each
 * kind to its price list, its saved level and its event, so the queries work alike for every kind
 * and only Buy() branches for the side effects. Buy() and Donate() check first and change nothing
 * when they refuse. Both pay through Pay(), which books the cost as today's investment.
 */
#include "company/cities/Improvements.h"

#include <algorithm>

#include "app/analytics/MyAnalytics.h"
#include "company/books/MyCompany.h"
#include "engine/math/Checked.h"
#include "sim/GameController.h"
#include "sim/Presenter.h"
#include "sim/city/City.h"

namespace airline::improve {
namespace {

constexpr float kLowestFee = 0.1f;
constexpr float kHighestFee = 1000;

/// Where a city keeps one kind of improvement.
struct Track {
    // These are pointers to members: they name a field, and the city is supplied when they are
    // used.
    std::vector<int> CityData::*costs;
    int CitySave::*level;
    std::string_view event;
};

const Track& TrackOf(Kind kind) {
    // The rows must stand in the order of Kind, whose value is the index.
    static constexpr std::array kTracks{
        Track{&CityData::improveCostRunway, &CitySave::classFlightTake, "improve_runway"},
        Track{&CityData::improveCostDeparture, &CitySave::currentDeparture, "improve_departure"},
        Track{&CityData::improveCostInvestment, &CitySave::currentInvestment, "improve_investment"},
    };
    return kTracks.at(static_cast<std::size_t>(kind));
}

void Pay(Money cost) {
    Hub().Spend(cost);
    MyCompany::instance->GetDayValues().investment += cost;
}

void Report(std::string_view event, const City& city, int toLevel) {
    Presenter::Current().UpdateMyMoney();
    MyAnalytics::SendEvent(event,
                           {{"city_name", city.cityName}, {"to_level", toLevel}, {"city_level", city.level}});
}

void ShortenInterval(City& city) {
    // Reads the value for the level held before the purchase, so it must run before Buy() raises
    // that level.
    const float hours = city.improveValueDeparture.at(city.saved.currentDeparture);
    // The running timer and the saved time are cut by the same hours to keep them in step.
    city.timerToNextDeparture -= hours;
    city.saved.departureTime -= hours;
}

void Invest(City& city) {
    const float discount = city.improveValueInvestment.at(city.saved.currentInvestment);
    // A fee of 5 with a discount of 2 becomes 3. A fee of 1 would become -1 and is held at 0.1.
    city.costEnter = std::clamp(city.costEnter - discount, kLowestFee, kHighestFee);
    city.costExit = std::clamp(city.costExit - discount, kLowestFee, kHighestFee);
    city.maxDefaultTerminal += city.addLenghtTerminal;
}

}  // namespace

int Level(const City& city, Kind kind) {
    return city.saved.*TrackOf(kind).level;
}

int TopLevel(const City& city, Kind kind) {
    // Four prices allow levels 0 to 3, which is three purchases. An empty list gives -1, so the
    // city counts as complete.
    return engine::Count(city.*TrackOf(kind).costs) - 1;
}

bool IsComplete(const City& city, Kind kind) {
    return Level(city, kind) >= TopLevel(city, kind);
}

Money Cost(const City& city, Kind kind) {
    // A finished city stays on the last price instead of reading past the list.
    return (city.*TrackOf(kind).costs).at(std::min(Level(city, kind), TopLevel(city, kind)));
}

bool CanBuy(const City& city, Kind kind) {
    // Completeness is tested first, so the price of an empty list, which would throw, is not
    // looked up.
    return !IsComplete(city, kind) && Hub().myMoney >= Cost(city, kind);
}

bool Buy(City& city, Kind kind) {
    if (!CanBuy(city, kind)) return false;
    if (kind == Kind::Departure) ShortenInterval(city);
    if (kind == Kind::Investment) Invest(city);
    // The price depends on the current level, so paying after the raise would charge for the next
    // step.
    Pay(Cost(city, kind));

    const Track& track = TrackOf(kind);
    // The increment comes before the value is used, so the event reports the new level.
    Report(track.event, city, ++(city.saved.*track.level));
    return true;
}

bool NeedsDonation(const City& city) {
    return city.IsRecovering() && !city.saved.isDonation;
}

bool CanDonate(const City& city) {
    return NeedsDonation(city) && Hub().myMoney >= Hub().donationRecoverySum;
}

bool Donate(City& city) {
    if (!CanDonate(city)) return false;
    Pay(Hub().donationRecoverySum);
    // From here on NeedsDonation() is false, which blocks a second donation while the flag is set.
    city.saved.isDonation = true;
    // A donation raises no level, so the event carries the present runway level.
    Report("donation", city, city.saved.classFlightTake);
    return true;
}

}  // namespace airline::improve
