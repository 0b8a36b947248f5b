/*
 * Estimates what an airplane would earn between cities that favour each other, and opens the route
 * that is picked. The first call to Best or Open surveys the pairs into markets_, which is then
 * kept. Open records there which airplane flies a pair and what it should earn, so that later
 * calls to Best count just the improvement; Reconsider wipes that record.
 */
#include "support/game/RoutePlanner.h"

#include "app/Utils.h"
#include "company/cities/Improvements.h"
#include "company/market/Deals.h"
#include "globe/earth/Earth.h"
#include "sim/GameController.h"
#include "sim/city/City.h"
#include "sim/passengers/RaitingPassangers.h"
#include "sim/routes/LineRoad.h"

namespace airline {
namespace {

// The route builder's arcs. Their points matter, since a flight loses a frame or two at each.
constexpr int kArcSamples = 25;
constexpr float kArcHeight = 0.08f;
/// With no map at hand, anything longer is taken to cross an ocean.
constexpr float kLongestCoastalHop = 2600;

/// Lost on each flight to the points of its path and to the wait for a departure slot.
constexpr double kIdleHours = 1.8;
/// The weight that boarding leaves of a favourite, and the share of a pool that is filled.
constexpr double kWornWeight = 3;
constexpr double kPoolFill = 0.8;

// Blends the two positions and pushes each point out to the globe's radius plus a height that is
// zero at the start and largest halfway.
std::vector<engine::Vec3> ArcBetween(const City& from, const City& to) {
    std::vector<engine::Vec3> arc;
    for (int i = 0; i < kArcSamples; ++i) {
        const float share = static_cast<float>(i) / kArcSamples;
        // The factor 4 makes kArcHeight the peak: a share of 0.5 gives 0.08, and 0.2 gives 0.0512.
        const float height = kArcHeight * 4 * share * (1 - share);
        arc.push_back(engine::Normalized(engine::Lerp(from.Position(), to.Position(), share)) *
                      (Earth::kRadius + height));
    }
    // The last sample has a share of 24/25 and would stop short of the city, so it is moved onto
    // it.
    arc.back() = to.Position();
    return arc;
}

// Measures the raised arc, as the flight follows it, and converts from world units.
float Kilometres(const City& from, const City& to) {
    const std::vector<engine::Vec3> arc = ArcBetween(from, to);
    const std::vector<SerializableVector3> path(arc.begin(), arc.end());
    return GameController::DistancePath(path) * Utils::CooficientRealWorld;
}

// An airplane with a range of 4,000 km that cannot cross oceans is still refused a route of 3,000
// km.
bool Reaches(const AirplanePlorvant& type, float kilometres) {
    return kilometres <= type.lengthFlightReal && (type.canFlyOcean || kilometres <= kLongestCoastalHop);
}

bool IsOpen(const City& city, int level) {
    return city.level <= level && !city.saved.penalityHuricane;
}

bool Favours(const City& from, const City& to) {
    return std::ranges::count(from.passangerRndGenerateFavoriteRoad, to.id,
                              &CityData::GeneratePassangerFavoriteRoad::cityID) > 0;
}

/// For any one of the city's favourites that is served.
double Waiting(const City& city) {
    // The weights of all destinations share out the pool. With a pool of 1,000, full goodwill and
    // weights that add up to 24, one favourite gets 1,000 * 0.8 * 3 / 24 = 100 passengers.
    double weights = city.otherCityChance;
    for (const auto& favourite : city.passangerRndGenerateFavoriteRoad) weights += favourite.value;
    const double goodwill = Hub().isRelaxingMode ? 1 : 1 - RaitingPassangers::instance->GetPercent() / 100.0;
    return city.maxPassangersWithIndex() * kPoolFill * goodwill * kWornWeight / weights;
}

Money RunwayCost(const City& city, int airplaneClass) {
    Money cost = 0;
    // Entry n is the price of going from class n to n + 1: from class 1 to 3, entries 1 and 2 are
    // added. A runway that is already good enough costs nothing.
    for (int step = city.saved.classFlightTake; step < airplaneClass; ++step)
        cost += city.improveCostRunway.at(step);
    return cost;
}

bool BuildRunway(City& city, int airplaneClass) {
    // Relies on each successful purchase raising classFlightTake. After a refusal, the steps
    // already bought stay.
    while (city.saved.classFlightTake < airplaneClass) {
        if (!improve::Buy(city, improve::Kind::Runway)) return false;
    }
    return true;
}

}  // namespace

void RoutePlanner::Survey(const Airplane& airplane) {
    for (const auto& from : Hub().cities) {
        for (const auto& favourite : from->passangerRndGenerateFavoriteRoad) {
            City& to = Hub().CityAt(favourite.cityID);
            // The favour has to be mutual, so the pair turns up from both cities. It is kept when
            // seen from the lower id, and Find depends on that order.
            if (to.id < from->id || !Favours(to, *from)) continue;
            const float kilometres = Kilometres(*from, to);
            LineRoad draft;
            // The draft is priced without being added to the Hub. Its distance is in world units,
            // hence the division.
            draft.saved = {
                .startCity = from->id, .endCity = to.id, .distance = kilometres / Utils::CooficientRealWorld};
            const auto [out, back] = Hub().GetPriceTicket(draft, airplane);
            // The cities are borrowed from the Hub, so the planner must not be used after they are
            // gone.
            markets_.push_back({from.Get(), &to, kilometres, (out.average + back.average) / 2});
        }
    }
}

double RoutePlanner::WeeklyProfit(const Market& market, const Airplane& airplane) {
    const AirplanePlorvant& type = *airplane.obj;
    const double seats = type.passangersSeat;
    double roundTrip = 0;
    for (const City* city : {market.from, market.to}) {
        // Fees grow with the class: class 0 pays them once, class 4 five times. The entry fee is
        // charged for passengers carried but the exit fee for all seats, so empty seats still cost
        // money.
        const double tier = type.classFlight + 1;
        roundTrip += std::min(seats, Waiting(*city)) * (market.fare - city->costEnter * tier);
        roundTrip -= static_cast<double>(airplane.costFly) * market.kilometres / type.speedReal;
        roundTrip -= seats * city->costExit * tier + city->costService + type.costEnsurance +
                     static_cast<double>(airplane.costService);
    }
    const double flying = market.kilometres / Utils::CooficientRealWorld / type.speed();
    // Scales one round trip to a week. With 3 hours of flying, 1.2 of service and 1.8 idle, a leg
    // takes 6 hours and a round trip 12, which makes 14 round trips in 168 hours.
    return roundTrip * kDaysPerWeek * kHoursPerDay / (2 * (flying + airplane.timeService + kIdleHours));
}

std::optional<RoutePlanner::Plan> RoutePlanner::Best(const Airplane& airplane) {
    if (markets_.empty()) Survey(airplane);
    const int level = Hub().myLevel();
    const int airplaneClass = airplane.obj->classFlight;
    std::optional<Plan> best;
    for (const Market& market : markets_) {
        // An untried pair has 0 seats and passes. One flown with 100 seats is open again to
        // airplanes of 200 or more.
        if (airplane.obj->passangersSeat < 2 * market.seats) continue;
        if (!Reaches(*airplane.obj, market.kilometres)) continue;
        if (!IsOpen(*market.from, level) || !IsOpen(*market.to, level)) continue;
        // The gain over what the pair earns already. It must be above zero, and on a tie the
        // earlier pair stays. Runway costs are reported in the plan but not subtracted here.
        const double profit = WeeklyProfit(market, airplane) - market.weeklyProfit;
        if (profit <= (best ? best->weeklyProfit : 0)) continue;
        best = {market.from, market.to, profit,
                RunwayCost(*market.from, airplaneClass) + RunwayCost(*market.to, airplaneClass)};
    }
    return best;
}

City* RoutePlanner::Farthest(const Airplane& airplane, const City& from) {
    const int level = Hub().myLevel();
    City* farthest = nullptr;
    float longest = 0;
    for (const auto& to : Hub().cities) {
        const float kilometres = Kilometres(from, *to);
        // Starting from 0 and asking for strictly more keeps the first of equally distant cities.
        if (to->id == from.id || kilometres <= longest) continue;
        if (!IsOpen(*to, level) || !Reaches(*airplane.obj, kilometres)) continue;
        farthest = to.Get();
        longest = kilometres;
    }
    return farthest;
}

bool RoutePlanner::Open(const AirplanePtr& airplane, City& from, City& to) {
    const int level = Hub().myLevel();
    const AirplanePlorvant& type = *airplane->obj;
    // The checks that change nothing come before the runways, so a route that fails them costs no
    // money. If a runway is refused after that, those already built remain.
    if (!deal::CanTakeRoute(*airplane) || !Reaches(type, Kilometres(from, to))) return false;
    if (!IsOpen(from, level) || !IsOpen(to, level)) return false;
    if (!BuildRunway(from, type.classFlight) || !BuildRunway(to, type.classFlight)) return false;

    LineRoad* existing = Hub().RoadBetween(from, to);
    LineRoad& road = existing ? *existing : Hub().CreateRoad(from, to, ArcBetween(from, to));
    // Makes room for the new airplane, since the planner reckons with one per route.
    for (const AirplanePtr& replaced : road.Airplanes()) deal::TakeOffRoute(replaced);
    GameController::PutOnRoad(airplane, road, from);
    if (!existing) Hub().RoadAdded(road);

    // Open may be called before Best has ever run, and without a survey there would be no market
    // to record the airplane in. A pair without mutual favour has none, and the route is opened
    // all the same.
    if (markets_.empty()) Survey(*airplane);
    if (Market* market = Find(from.id, to.id)) {
        market->seats = type.passangersSeat;
        market->weeklyProfit = WeeklyProfit(*market, *airplane);
    }
    return true;
}

void RoutePlanner::Reconsider(int oneId, int otherId) {
    if (Market* market = Find(oneId, otherId)) {
        // Zero seats let an airplane of any size pass the test in Best, and zero profit makes the
        // whole estimate count as gain again.
        market->seats = 0;
        market->weeklyProfit = 0;
    }
}

RoutePlanner::Market* RoutePlanner::Find(int oneId, int otherId) {
    const auto found = std::ranges::find_if(markets_, [=](const Market& market) {
        // The ids may come in either order; Survey stores the lower one as `from`.
        return market.from->id == std::min(oneId, otherId) && market.to->id == std::max(oneId, otherId);
    });
    return found == markets_.end() ? nullptr : &*found;
}

}  // namespace airline
