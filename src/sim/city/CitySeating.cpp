// How a city fills the seats of an airplane that has just left.
#include "company/problems/MyProblems.h"
#include "engine/core/Log.h"
#include "engine/math/Checked.h"
#include "sim/GameController.h"
#include "sim/Lists.h"
#include "sim/city/City.h"
#include "sim/passengers/Scores.h"

namespace airline {
namespace {

/// With this share of their patience left, passengers consider any fare.
constexpr float kDesperate = 0.1f;
/// The percent who refuse a fare, for each multiple of the average.
constexpr float kRefusalPerRatio = 50;
constexpr float kLowestFavouriteWeight = 3;

// Used on both candidates and seats, so that WearFavourites compares the same kind of passenger on
// the two sides.
bool SetsOutFor(const Passanger& passenger, int destinationId) {
    return !passenger.fT && passenger.lastDestinationCityID() == destinationId;
}

}  // namespace

// The order matters. RemoveLess0Async may move passengers, so it has to run before CandidatesFor
// collects pointers to them. ReadPriceRatio sets the tik_ that Board relies on, and WearFavourites
// needs the seats filled and the boarded places cleared.
void City::ToSeatPassangers(int idCityDestination, const AirplanePtr& airplane) {
    RemoveLess0Async();
    const City& destination = Hub().CityAt(idCityDestination);
    const std::vector<Passanger*> candidates = CandidatesFor(destination);
    ReadPriceRatio(*airplane, idCityDestination);
    const int seated = Board(candidates, *airplane, destination);
    WearFavourites(candidates, *airplane);

    if (!saved.passangers.empty()) {
        const auto locals = std::ranges::count_if(airplane->tempValues.passangers, [](const Passanger& seat) {
            return !seat.IsFree() && !seat.fT;
        });
        // With 50 such passengers aboard and 400 places in the pool, the shift is -12.5. The check
        // above avoids a division by zero.
        ShiftRegeneration(static_cast<float>(locals) / static_cast<float>(saved.passangers.size()) * -100);
    }
    CountToday(saved.passangerTrafficCommon, seated);
    CountToday(saved.passangerTrafficYour, seated);
    if (airplaneThreadDeparture == airplane) airplaneThreadDeparture = nullptr;
}

std::vector<Passanger*> City::CandidatesFor(const City& destination) {
    // Nobody ends a trip in a city that is recovering from a storm, but changing planes there is fine.
    const std::size_t fewestLegs = destination.IsRecovering() ? 2 : 1;
    std::vector<Passanger*> candidates;
    for (auto* places : {&saved.passangers, &saved.terminal}) {
        for (Passanger& place : *places) {
            // This also skips free places with an empty path, for which front() and back() would
            // be invalid.
            if (place.p.size() < fewestLegs) continue;
            if (place.p.front() == destination.id || place.p.back() == destination.id)
                candidates.push_back(&place);
        }
    }
    // Those with the least time left come first and get the seats when there are too few. Equal
    // times keep their order, the pool before the terminal.
    std::ranges::stable_sort(candidates, {}, &Passanger::t);
    return candidates;
}

// Tickets are looked up by the id of this city, where the flight starts. If there is none, tik_
// keeps its earlier value.
void City::ReadPriceRatio(const Airplane& airplane, int destinationId) {
    const auto& tickets = airplane.tempValues.tickets;
    if (tickets.contains(id)) {
        tik_ = tickets.at(id).current / tickets.at(id).average;
        return;
    }
    engine::log::Error(
        "Error ticket departure {}, destination: , dest: {}, id as key: {}, airplane is null: {}", cityName,
        destinationId, id, false);
    engine::log::Info("airplane.tempValues.tickets is null: {}", false);
    engine::log::Info("count keys: {}", tickets.size());
}

bool City::AgreesToBoard(const Passanger& passenger, const City& destination) {
    const float patience = passenger.percentWait();
    // The dearer the fare, the longer people hold out: at 1.3 times the average they consider it
    // once 0.7 or less of their patience is left. From 1.9 upwards kDesperate decides.
    const bool isTempted = tik_ <= 1 || patience <= kDesperate || patience <= 1 - (tik_ - 1);
    if (!isTempted || passenger.t < Passanger::kLowestToBoard) return false;
    // Passengers with further legs would have to change planes there, which a full terminal rules
    // out.
    if (passenger.p.size() > 1 && destination.isFullT) return false;
    // At a ratio of 1.5 the draw must exceed 75, so roughly a quarter agree.
    if (tik_ > Hub().indexSeatPrice)
        return tik_ * kRefusalPerRatio < static_cast<float>(rndBrell.NextInt(0, 100));
    return true;
}

int City::Board(const std::vector<Passanger*>& candidates, Airplane& airplane, const City& destination) {
    std::vector<Passanger>& seats = airplane.tempValues.passangers;
    // The smaller of the two numbers keeps the index into seats within the list.
    const int capacity = std::min(airplane.obj->passangersSeat, engine::Count(seats));
    int seated = 0;
    Scores hotelGuests;
    for (Passanger* passenger : candidates) {
        if (seated >= capacity) break;
        if (!AgreesToBoard(*passenger, destination)) continue;
        const int legs = passenger->fT ? passenger->tr : engine::Count(passenger->p);
        seats[seated++].Add(passenger->t, passenger->ts, passenger->p, legs, passenger->fT);
        if (passenger->h) hotelGuests.Give(engine::Random::Range(1, 4));
        // Has to come last, as the seat and the hotel score are both taken from this place. It
        // also takes the passenger out of the count of those left behind in WearFavourites.
        passenger->Clear();
    }
    hotelGuests.ComplainIfPoor(problem_kind::kLongWait, id, -1);
    return seated;
}

// Lowers the weight of each favourite that passengers aboard are bound for, so that fewer new
// passengers are drawn to it.
void City::WearFavourites(const std::vector<Passanger*>& candidates, const Airplane& airplane) {
    const std::vector<Passanger>& seats = airplane.tempValues.passangers;
    std::vector<int> destinations;
    for (const Passanger& seat : seats) {
        if (!seat.IsFree() && !seat.p.empty()) AppendOnce(destinations, seat.lastDestinationCityID());
    }
    auto& favourites = saved.passangerRndGenerateFavoriteRoad;
    for (const int goal : destinations) {
        const int index = IndexWhere(favourites, [goal](const auto& one) { return one.cityID == goal; });
        if (index < 0) continue;
        const auto left =
            std::ranges::count_if(candidates, [goal](auto* one) { return SetsOutFor(*one, goal); });
        // When nobody is left behind the weight stays as it is, and the division below is never by
        // zero.
        if (left == 0) continue;
        const auto aboard = std::ranges::count_if(seats, [goal](auto& one) { return SetsOutFor(one, goal); });

        float& weight = favourites[index].value;
        // With 5 aboard, 20 left behind and a weight of 40, the wear is 10 and the weight drops to
        // 30. With 20 aboard and 10 left, the wear would be 80, so the weight ends at the floor of
        // 3.
        float wear = static_cast<float>(aboard) / static_cast<float>(left) * weight;
        if (std::isnan(wear)) {
            engine::log::Error(
                "is NaN favorite road. pValue: {}, in airplanes {} count: {}, from city {} to {} "
                "count: {}, value favorite: {}",
                wear, goal, aboard, id, goal, left, weight);
            wear = 0;
        }
        const float ceiling = passangerRndGenerateFavoriteRoad.at(index).value;
        // The order of the arguments to min matters: comparisons with NaN are false, so a weight
        // that is NaN is replaced by the ceiling.
        weight = weight - wear < kLowestFavouriteWeight ? kLowestFavouriteWeight
                                                        : std::min(ceiling, weight - wear);
    }
}

}  // namespace airline
