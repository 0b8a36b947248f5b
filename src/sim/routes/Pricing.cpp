// How the hub prices tickets.
#include "app/Utils.h"
#include "engine/core/Log.h"
#include "engine/math/Checked.h"
#include "sim/GameController.h"
#include "sim/city/City.h"
#include "sim/routes/LineRoad.h"

namespace airline {
namespace {

/// A type still counts as a competitor on a route that is this many km beyond its range.
constexpr float kRangeAllowance = 200;
/// The percent of empty seats, and of mark-up, for a destination that is nobody's favourite.
constexpr float kPlainDestination = 33;
constexpr float kFewestEmptySeats = 8;
// Must stay below 100, since GetPrice divides by the seats that are left after the empty ones.
constexpr float kMostEmptySeats = 70;

/// What it takes one airplane to fly a route.
struct Operator {
    float hours = 0;
    // For one hour in the air, since GetPrice multiplies it by `hours`.
    Money costFly = 0;
    int seats = 0;
    // Charged once for the flight, however long it is.
    float service = 0;
};

// A favourite takes its value off the plain 33: a value of 20 gives 13, and one of 40 gives -7.
// Callers must therefore clamp the result to their own range.
float Unattractiveness(const City& from, const City& to) {
    const auto& favourites = from.passangerRndGenerateFavoriteRoad;
    const auto found = std::ranges::find(favourites, to.id, &CityData::GeneratePassangerFavoriteRoad::cityID);
    return kPlainDestination - (found == favourites.end() ? 0 : found->value);
}

// The pointers lead into the hub's own list of types, so they hold only while that list is
// unchanged.
std::vector<const AirplanePlorvant*> TypesFor(int level, float kilometres) {
    std::vector<const AirplanePlorvant*> types;
    for (const AirplanePlorvant& type : Hub().airplanes) {
        if (type.classFlight <= level && type.lengthFlightReal >= kilometres) types.push_back(&type);
    }
    return types;
}

/// The median of the types that could compete on the route. With none at all, `fallback` is the market.
Operator MarketOperator(int level, float kilometres, const AirplanePlorvant& fallback) {
    // The conditions are loosened step by step. For 3000 km, types that reach 2800 km are tried
    // first, then those of a fitting class whatever their range, and at last the fallback alone.
    // The medians below thus have at least one type to work on.
    auto types = TypesFor(level, kilometres - kRangeAllowance);
    if (types.empty()) types = TypesFor(level, 0);
    if (types.empty()) types.push_back(&fallback);

    // Each figure gets its own median, so the result can join the speed of one type with the seats
    // of another.
    const auto median = [&types](auto figure) {
        std::vector<std::int64_t> values;
        values.reserve(types.size());
        for (const AirplanePlorvant* type : types) values.push_back(std::invoke(figure, *type));
        return GameController::GetMedian(values);
    };
    const auto speed = [](const AirplanePlorvant& type) { return engine::Truncate<Money>(type.speedReal); };
    const auto service = [](const AirplanePlorvant& type) {
        return engine::Add(engine::Truncate<Money>(type.servicePrice()),
                           engine::Truncate<Money>(type.costEnsurance));
    };
    return {.hours = kilometres / static_cast<float>(median(speed)),
            .costFly = median(&AirplanePlorvant::costFly),
            .seats = engine::Narrow<int>(median(&AirplanePlorvant::passangersSeat)),
            .service = static_cast<float>(median(service))};
}

}  // namespace

// Prices both directions of the route: the market's price comes from the median operator, and the
// minimum from what this airplane itself costs to fly. The first ticket leads to the end city, the
// second back to the start city.
std::array<Airplane::Ticket, 2> GameController::GetPriceTicket(const LineRoad& route,
                                                               const Airplane& airplane) const {
    // This only logs. startCity() or endCity() then throws for the missing city, and the log
    // already holds the id of the route.
    if (!GetCityById(route.saved.startCity) || !GetCityById(route.saved.endCity)) {
        engine::log::Error("road id: {}", route.id());
    }
    const City& start = route.startCity();
    const City& end = route.endCity();
    const AirplanePlorvant& type = *airplane.obj;
    const float kilometres = route.saved.distance * Utils::CooficientRealWorld;
    // The lower of the two levels decides, since a competitor has to be able to use both airports.
    const Operator market = MarketOperator(std::min(start.level, end.level), kilometres, type);
    const Operator own{kilometres / type.speedReal, airplane.costFly, type.passangersSeat,
                       type.costEnsurance + static_cast<float>(airplane.costService)};

    // The market and this airplane are charged alike for the departure city and for empty seats,
    // so their prices differ only by hours, flying cost, seats and service. The exit cost grows
    // with the class of this airplane's type: class 2 pays it three times.
    const auto ticket = [&](const City& from, const City& to) {
        const auto priceOf = [&](const Operator& flown) {
            return GetPrice(flown.hours, flown.costFly, flown.seats, GetPercent(from, to), from.costService,
                            from.costExit * static_cast<float>(type.classFlight + 1), flown.service);
        };
        float average = priceOf(market).perSeat;
        // The two mark-ups compound. A market price of 100 with 33 percent for the destination
        // becomes 133, and a `percentTickets` of 10 then makes it 146.3.
        average += GetPercentToAddAveragePrice(from, to) * average / 100;
        average += average * static_cast<float>(percentTickets) / 100;
        const FlightPrice breakEven = priceOf(own);
        return Airplane::Ticket{average, breakEven.perSeat, average, to.id, breakEven.total, average};
    };
    return {ticket(start, end), ticket(end, start)};
}

// Spreads the cost of a flight over the seats expected to be sold. With 2 hours at 1000, 100 seats
// at an exit cost of 5, and 300 and 200 for the services, the total is 3000; at 20 percent empty,
// 80 seats pay 37.5 each. The exit cost is paid for empty seats too. There must be at least one
// seat, and `percent` must be below 100.
GameController::FlightPrice GameController::GetPrice(float time, Money costFly, int airSeats, float percent,
                                                     float costService, float costExit, float serviceAir) {
    const auto seats = static_cast<float>(airSeats);
    const float total = static_cast<float>(costFly) * time + (seats * costExit + costService + serviceAir);
    return {total / (seats - seats * percent / 100), total};
}

// Even a great favourite is reckoned with some empty seats: a value of 30 leaves 3, which is
// raised to 8.
float GameController::GetPercent(const City& from, const City& to) {
    return std::clamp(Unattractiveness(from, to), kFewestEmptySeats, kMostEmptySeats);
}

// The lower bound of zero means that a favourite destination loses its mark-up but never falls
// below the market price.
float GameController::GetPercentToAddAveragePrice(const City& from, const City& to) {
    return std::clamp(Unattractiveness(from, to), 0.0f, kPlainDestination);
}

// Sorts the caller's list in place. An even count gives the mean of the middle two in whole
// numbers: 4, 7, 9, 20 gives 8. An empty list gives 0.
std::int64_t GameController::GetMedian(std::vector<std::int64_t>& values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : engine::Add(values[middle], values[middle - 1]) / 2;
}

void GameController::ShowPrices(std::string_view code1, std::string_view code2, int airplaneId) const {
    engine::log::Info("the route: {}-{}", code1, code2);
    const City* start = FindCity(code1);
    const City* end = FindCity(code2);
    const LineRoad* route = start && end ? GetSameRoad(*start, *end) : nullptr;
    const AirplanePtr airplane = GetAirplaneById(airplaneId);
    if (!route) return engine::log::Info("Not found the route");
    if (!airplane) return engine::log::Info("Not found the airplane");
    // Worked out anew for the direction that leaves the route's start city, so changes made to the
    // airplane's current tickets do not show.
    const Airplane::Ticket ticket = GetPriceTicket(*route, *airplane)[0];
    engine::log::Info("average: {}, minimum for profit: {}", ticket.average, ticket.minimum);
}

void GameController::RecalulatePrice() const {
    for (const AirplanePtr& airplane : myAirplanes) {
        // Airplanes without a route or without tickets are passed over, so this renews fares but
        // does not introduce them.
        const LineRoad* route = GetRoadById(airplane->roadID);
        if (route && !airplane->tempValues.tickets.empty()) City::TicketCreate(*airplane, *route);
    }
}

void GameController::IncreasePrice(std::string_view startCode, std::string_view endCode,
                                   float percent) const {
    const City* start = FindCity(startCode);
    const City* end = FindCity(endCode);
    if (start && end) ChangeAveragePriceOfTicket(*start, *end, percent);
}

// Changes the fares of both directions for the airplanes on the route, and leaves their minimum
// alone. Repeated calls compound: 10 percent twice takes 100 to 110 and then 121. A negative
// percent lowers the fare.
void GameController::ChangeAveragePriceOfTicket(const City& start, const City& end, float addPercent) const {
    const LineRoad* route = RoadBetween(start, end);
    if (!route) return;
    for (const AirplanePtr& airplane : route->Airplanes()) {
        auto& tickets = airplane->tempValues.tickets;
        if (tickets.empty()) continue;
        const float before = tickets.at(start.id).average;
        for (const int cityId : {start.id, end.id}) {
            float& average = tickets.at(cityId).average;
            average += average * addPercent / 100;
        }
        engine::log::Info(
            "A competitor increase the price of tickets to {} preview price is {} on the route {}-{}",
            tickets.at(end.id).average, before, start.cityName, end.cityName);
    }
}

}  // namespace airline
