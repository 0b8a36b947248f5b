// How a city's passengers arrive, wait and give up.
#include "company/books/MyCompany.h"
#include "engine/math/Checked.h"
#include "sim/GameController.h"
#include "sim/TimeController.h"
#include "sim/city/City.h"
#include "sim/passengers/RaitingPassangers.h"

namespace airline {
namespace {

using namespace std::chrono_literals;
using Favourites = std::vector<CityData::GeneratePassangerFavoriteRoad>;

constexpr int kFirstFillBatch = 500;

// Returns the id of a favourite, or -1 for any other city. With weights 30 and 20 and an
// otherChance of 50, a kind of 50 or more gives -1. Below that, pick decides: the loop goes from
// the last favourite down, so 40 falls in 30 to 50 and takes the second, while 10 takes the first.
int DrawFavourite(Xorshift& random, const Favourites& favourites, float total, float otherChance) {
    const float pick = random.NextFloat(0, total);
    const float kind = random.NextFloat(0, total + otherChance);
    if (total <= kind && kind < total + otherChance) return -1;
    float upper = total;
    for (const auto& favourite : std::views::reverse(favourites)) {
        if (upper - favourite.value <= pick && pick < upper) return favourite.cityID;
        upper -= favourite.value;
    }
    return -1;
}

// A timer stops once it is below the floor. The last step may carry it past the floor by up to
// ticks - 1.
void CountDown(std::vector<Passanger>& places, int floor, int ticks) {
    for (Passanger& place : places) place.t -= place.t >= floor ? ticks : 0;
}

// A negative time counts as given up from the terminal floor upwards, or once it is below
// -kTransferPatience. A time under the floor that has not passed that second bound still waits.
bool HasGivenUp(const Passanger& place) {
    if (place.t >= 0 || place.IsFree()) return false;
    return place.t >= Passanger::kTerminalTimerFloor || place.t < -Passanger::kTransferPatience;
}

}  // namespace

float City::TotalWeight(const Favourites& favourites) {
    float total = 0;
    for (const GeneratePassangerFavoriteRoad& favourite : favourites) total += favourite.value;
    return total;
}

int City::GetRandomCityID(const Favourites& favourites, float otherChance) {
    return DrawFavourite(rndBrell, favourites, TotalWeight(favourites), otherChance);
}

// The caller passes the sum of the weights, so that it is added up once per batch and not per
// passenger. The result can be this very city, which callers must check.
int City::DrawDestination(float totalWeight) {
    const int favourite =
        DrawFavourite(rndBrell, saved.passangerRndGenerateFavoriteRoad, totalWeight, otherCityChance);
    return favourite != -1 ? favourite : rndBrell.NextInt(0, engine::Count(Hub().cities));
}

void City::SendTo(Passanger& passenger, int destinationId, int patience) const {
    passenger.t = patience;
    passenger.ts = patience;
    if (const CityPath* route = GetRoute(destinationId)) {
        passenger.p = *route;
    } else {
        // Without a route the path holds just the goal, so its last entry is the destination in
        // either case.
        passenger.p.clear();
        passenger.AddDestination(destinationId);
    }
}

engine::Routine City::StartRndGenerate() {
    const auto [shortest, longest] = timerToCancelFlightPassanger;
    const float totalWeight = TotalWeight(saved.passangerRndGenerateFavoriteRoad);
    // With a single city each draw could only give this city, and the loop below would never end,
    // so the size is then 0.
    const int size = Hub().cities.size() > 1 ? maxPassangersWithIndex() : 0;
    saved.passangers.reserve(static_cast<std::size_t>(size));
    int made = 0;
    while (engine::Count(saved.passangers) < size) {
        const int destinationId = DrawDestination(totalWeight);
        if (destinationId == id) continue;
        // The first passengers get half the usual range of patience: limits of 100 and 200 become
        // 50 and 100.
        SendTo(saved.passangers.emplace_back(), destinationId, rndBrell.NextInt(shortest / 2, longest / 2));
        if (++made % kFirstFillBatch == 0) co_await engine::sleep(5ms);
    }
    GetDayPassangerTraffic(TimeController::instance->dayOfWeek, saved.passangerTrafficCommon).count = made;
}

void City::CalcTimerPassangers(int delta) {
    if (delta == 0) return;
    CountDown(saved.passangers, Passanger::kPoolTimerFloor, delta);
    CountDown(saved.terminal, Passanger::kTerminalTimerFloor, delta);
}

// Tells how many places, from the front of the pool, may be refilled. For 200 places and a share
// of 0.75 the limit is 150. A month value of 10 takes 10 percent of all 200, leaving 130, and a
// rating percent of 10 takes 13 of those, leaving 117.
int City::RefillLimit() const {
    const int size = engine::Count(saved.passangers);
    const float share = passCountGenerateMax > 0 ? passCountGenerate / passCountGenerateMax : 1;
    int limit = engine::Truncate(share * static_cast<float>(size));
    if (!Hub().isRelaxingMode) {
        limit -= size * trafficOfYear.at(TimeController::instance->month - 1) / 100;
        limit -= engine::Multiply(RaitingPassangers::instance->GetPercent(), limit) / 100;
    }
    // RndPassangerAsync takes this many places from a span, so the limit must not exceed the size
    // of the pool.
    return std::clamp(limit, 0, size);
}

void City::RndPassangerAsync() {
    RemoveLess0Async();
    const auto [shortest, longest] = timerToCancelFlightPassanger;
    const float totalWeight = TotalWeight(saved.passangerRndGenerateFavoriteRoad);
    for (Passanger& place : std::span(saved.passangers).first(static_cast<std::size_t>(RefillLimit()))) {
        if (!place.IsFree()) continue;
        const int destinationId = DrawDestination(totalWeight);
        // A draw of this city leaves the place free until a later call.
        if (destinationId != id) SendTo(place, destinationId, rndBrell.NextInt(shortest, longest));
    }
}

void City::RemoveLess0Async() {
    // Places are removed only while the pool is over its limit; otherwise they are cleared and
    // kept for reuse. Removal moves the remaining passengers, so pointers into the pool do not
    // survive this call.
    if (engine::Count(saved.passangers) > maxPassangersWithIndex()) {
        std::erase_if(saved.passangers,
                      [](const Passanger& place) { return place.IsFree() || HasGivenUp(place); });
    }
    int lost = 0;
    for (Passanger& place : saved.passangers) {
        if (!HasGivenUp(place)) continue;
        place.Clear();
        ++lost;
    }
    int guests = 0;
    for (Passanger& place : saved.terminal) {
        if (place.t > 0 || !place.IsPresent() || place.h || place.p.empty()) continue;
        // The mark keeps a passenger from being counted and billed again on the next call.
        place.h = true;
        ++guests;
    }
    if (lost + guests > 0) CountToday(saved.passangerTrafficCommon, lost + guests);
    if (guests > 0) PayHotel(Money{guests} * costHotel);
}

void City::PayHotel(Money bill) {
    PayPenalty(&MyCompany::LawyerStat::valueHoutel, bill);
    engine::AddTo(moneyHotel, bill);
    engine::AddTo(saved.expenses.houtel, bill);
}

Passanger* City::GetFreeSeatInTerminal() {
    std::size_t first = 0;
    return FreeSeatInTerminalFrom(first);
}

// The index stays on the seat found, not after it, so a caller can resume the search there without
// going over the occupied seats again. Null means that the terminal has no free seat and has
// reached its limit.
Passanger* City::FreeSeatInTerminalFrom(std::size_t& index) {
    for (; index < saved.terminal.size(); ++index) {
        if (saved.terminal[index].IsFree()) return &saved.terminal[index];
    }
    return engine::Count(saved.terminal) < maxDefaultTerminal ? &CreateSeatInTerminal() : nullptr;
}

}  // namespace airline
