// How a city takes up its saved record, and hands it to a save.
#include "engine/math/Checked.h"
#include "sim/GameController.h"
#include "sim/city/City.h"
#include "sim/save/Records.h"
#include "sim/save/SaveSnapshot.h"

namespace airline {
namespace {

// For each level of the airport, counted from 1.
constexpr float kLandingFee = 0.6f;
constexpr float kTakeOffFee = 0.4f;
constexpr float kServiceFee = 440;
constexpr float kLowestFee = 0.1f;
constexpr float kHighestFee = 1000;
/// Beyond this many departure improvements the player sets the interval.
constexpr int kFixedDepartureSteps = 3;

// Each count may run from 0 to the length of its list, both included, because it tells how many
// entries are bought. StartFrame2 reads that many entries with at(), which would throw on a larger
// count.
bool Fits(const CitySave& record, const CityData& city) {
    const auto isCount = [](int count, const auto& list) {
        return count >= 0 && count <= engine::Count(list);
    };
    return isCount(record.currentInvestment, city.improveValueInvestment) &&
           isCount(record.currentDeparture, city.improveValueDeparture) &&
           isCount(record.classFlightTake, city.improveCostRunway);
}

}  // namespace

std::string City::SaveKey() const {
    return fmt::format("_city_{}", id);
}

void City::Save(SaveSnapshot& snapshot, std::shared_ptr<CitySave> copy) const {
    snapshot.Json(SaveKey(), std::move(copy));
}

engine::Routine City::StartFrame() {
    bool isLost = false;
    try {
        co_await LoadRecord(SaveKey(), &saved);
        if (!Fits(saved, *this)) throw std::range_error("it has improvements that do not exist");
    } catch (const std::exception& error) {
        NoteDamagedRecord(fmt::format("the record of {}: {}", cityName, error.what()));
        saved = {};
        // A catch handler may not contain co_await, so this flag carries the failure out to the
        // refill below.
        isLost = true;
    }
    // Runs for an emptied record too, since it fills in the favourite weights that
    // StartRndGenerate draws from.
    AdoptRecord();
    if (isLost) co_await StartRndGenerate();
}

void City::AdoptRecord() {
    std::size_t undated = 0;
    for (auto* days : {&saved.passangerTrafficCommon, &saved.passangerTrafficYour})
        undated += DropOutOfRange(*days, 0, kDaysPerWeek - 1, &PassangerTraffic::dayOfWeek);
    if (undated > 0) NoteUndated(SaveKey(), "day");
    if (saved.getGrants.size() < grants.size()) saved.getGrants.resize(grants.size());
    if (saved.tempTimerToNextDeparture == 0) saved.tempTimerToNextDeparture = saved.departureTime;
    // The exchange empties the saved list and gives the loop its own copy. Ids that the hub does
    // not know are skipped.
    for (const int airplaneId : std::exchange(saved.airplanes, {})) {
        if (const AirplanePtr airplane = Hub().GetAirplaneById(airplaneId)) Park(airplane);
    }
    // Added on top of the present value, as are the two sums at the end, so a second run would
    // count them twice.
    maxDefaultTerminal += addLenghtTerminal * saved.currentInvestment;
    IndexRoutes();

    const auto isUnknown = [](int cityId) { return !Hub().GetCityById(cityId); };
    auto& favourites = saved.passangerRndGenerateFavoriteRoad;
    const bool hasUnknownFavourite =
        std::ranges::any_of(favourites, isUnknown, &GeneratePassangerFavoriteRoad::cityID);
    const std::size_t unknownLinks =
        std::erase_if(saved.citiConnections, isUnknown) + std::erase_if(saved.allConnectionsRoad, isUnknown);
    const bool hasUnknownPartner = saved.support.isSupport && isUnknown(saved.support.idCity);
    if (hasUnknownFavourite || unknownLinks > 0 || hasUnknownPartner) {
        NoteDamagedRecord(fmt::format("the record of {} names an unknown city", cityName));
    }
    if (hasUnknownPartner) saved.support = {};

    // Asked before the list is replaced below, because afterwards it may no longer be empty.
    if (favourites.empty()) saved.otherCityChance = otherCityChance;
    // The two lists need the same length because WearFavourites uses one index for both.
    if (hasUnknownFavourite || favourites.size() != passangerRndGenerateFavoriteRoad.size()) {
        favourites = passangerRndGenerateFavoriteRoad;
    }
    // Weights of 30 and 20 with a chance of 50 add 100 to the maximum. If the first has worn down
    // to 15, only 85 is added here, and RefillLimit works with the ratio of the two.
    passCountGenerate += TotalWeight(favourites) + saved.otherCityChance;
    passCountGenerateMax += TotalWeight(passangerRndGenerateFavoriteRoad) + otherCityChance;
}

void City::StartFrame2() {
    float discount = 0;
    for (int i = 0; i < saved.currentInvestment; ++i) discount += improveValueInvestment.at(i);
    // At level 4 with a discount of 0.5, size is 5: landing costs 5 * 0.6 - 0.5 = 2.5, take-off
    // 1.5 and service 2200. The clamp keeps a large discount from making a fee negative.
    const auto size = static_cast<float>(level + 1);
    costEnter = std::clamp(size * kLandingFee - discount, kLowestFee, kHighestFee);
    costExit = std::clamp(size * kTakeOffFee - discount, kLowestFee, kHighestFee);
    costService = size * kServiceFee;

    // Beyond the fixed steps the saved interval stands. Otherwise it is worked out again from the
    // improvements bought, and the saved one is overwritten.
    if (saved.currentDeparture > kFixedDepartureSteps) return engine::log::Info("load start departure");
    for (int i = 0; i < saved.currentDeparture; ++i) timerToNextDeparture -= improveValueDeparture.at(i);
    saved.departureTime = timerToNextDeparture;
}

}  // namespace airline
