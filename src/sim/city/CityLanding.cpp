// How a city lands an airplane, settles the flight and unloads it.
#include "app/text/Keys.h"
#include "app/text/StringExtensions.h"
#include "company/books/MyCompany.h"
#include "company/problems/MyProblems.h"
#include "engine/core/Log.h"
#include "engine/math/Checked.h"
#include "sim/GameController.h"
#include "sim/Presenter.h"
#include "sim/TimeController.h"
#include "sim/city/AirplanesDeparture.h"
#include "sim/city/City.h"
#include "sim/passengers/Scores.h"
#include "sim/routes/LineRoad.h"

namespace airline {
namespace {

constexpr float kHighestFare = 1'000'000;
/// Above this multiple of the average fare, passengers judge the price and not the airplane.
constexpr float kDearRatio = 1.4f;
constexpr int kPercentWhoScore = 10;
constexpr int kBestScore = 5;
constexpr int kClaimRounding = 100;

/// From `min` up to but not including `max`.
struct Range {
    int min;
    int max;

    int Draw(Xorshift& random) const { return random.NextInt(min, max); }
};

// The score ranges for an ordinary fare and for one above kDearRatio.
struct ScoreRanges {
    Range fair;
    Range dear;
};

// The upper end is excluded, so this draws 3, 4 or 5.
constexpr Range kScoreWhenNewButDear{3, 6};
/// For the city's second and third band of build years, and for anything older.
constexpr std::array<ScoreRanges, 3> kScoresByAge{{{{3, 5}, {3, 4}}, {{2, 4}, {1, 3}}, {{1, 4}, {0, 3}}}};

// Splits the priced cost into services and flying, and reprices the fuel half. With services of
// 250 and a priced cost of 1250, the flying is 1000 and its base 500; a fuel index of 1.2 adds
// 600, for a total of 1350. An index of 1 gives the priced cost back, apart from rounding.
Money FlightCost(const Airplane& airplane, const Airplane::Ticket& ticket, const City& origin) {
    const AirplanePlorvant& type = *airplane.obj;
    const float service = origin.costService + origin.costExit * static_cast<float>(type.passangersSeat) +
                          (type.costEnsurance + static_cast<float>(airplane.costService));
    // What is left of the priced cost is the flying itself, half of which is fuel.
    const Money base = engine::Truncate<Money>(ticket.minimumProfit - service) / 2;
    const auto fuel = engine::Truncate<Money>(airplane.tempValues.indexFuel * static_cast<float>(base));
    return engine::Add(engine::Add(base, fuel), engine::Truncate<Money>(service));
}

Money Income(std::span<const Passanger> passengers, const Airplane::Ticket& ticket) {
    // The fare is capped before it is turned into an int, which a huge float would not fit. A fare
    // that is negative or NaN counts as 0.
    const int fare = ticket.current > 0 ? engine::Truncate(std::min(ticket.current, kHighestFare)) : 0;
    const std::vector<float>& bonuses = Hub().addPrercentForEachTransitTicket;
    Money income = 0;
    for (const Passanger& passenger : passengers) {
        // With a fare of 301 and `tr` at 2 the share is 150, and a bonus of 10 percent adds 15.
        // The lower bound of 1 prevents a division by zero.
        const int share = fare / std::max(passenger.tr, 1);
        income += share;
        if (passenger.tr < 2 || bonuses.empty()) continue;
        // Values beyond the end of the bonus list use its last entry.
        const float bonus = bonuses[std::min(passenger.tr, engine::Count(bonuses) - 1)];
        income += engine::Truncate(bonus * static_cast<float>(share) / 100);
    }
    return income;
}

/// Raises a claim of `count` passengers, with the sums for each of them drawn from the two ranges.
void RaiseClaim(City& city, std::string_view kind, int count, Range settlement, Range verdict) {
    // The draws stand in separate statements because their order within one call's arguments would
    // be unspecified. This sum is rounded as a whole, the next one for each passenger before it is
    // multiplied.
    const Money pay1 = StringExtensions::Round(Money{count} * settlement.Draw(city.rndBrell), kClaimRounding);
    const Money pay2 = Money{count} * StringExtensions::Round(verdict.Draw(city.rndBrell), kClaimRounding);
    const int percent = city.rndBrell.NextInt(40, 60);
    MyProblems::instance->AddProblem(kind, pay1, pay2, city.id, count, percent);
}

// A view into the airplane's own seats, valid until that list is resized. It takes the seats from
// the front, so it relies on passengers sitting there without gaps.
std::span<const Passanger> Aboard(const Airplane& airplane) {
    const auto count = static_cast<std::size_t>(airplane.tempValues.GetPassangers());
    return std::span(airplane.tempValues.passangers).first(count);
}

}  // namespace

// The money is settled at once, while the passengers are still in their seats; unloading them is
// queued for AirplanesDeparture.
void City::AddToAirport(const AirplanePtr& airplane) {
    // Whatever is wrong with its figures, the airplane must not be left hanging in the air.
    engine::Guarded([&] { SettleFlight(*airplane); });
    Airplane::TempValues& state = airplane->tempValues;
    state.position = {};
    state.rotationParent = {};
    state.currentPoint = 0;
    state.timerToStartFlight = airplane->timeService;
    // The draw runs from 0 to 99, so a value of 5 means an emergency in 5 of 100 landings.
    // Airplanes whose timerToRepair is 0 or more are exempt and use up no draw.
    if (airplane->repair.timerToRepair < 0 && Hub().caseOfEmergency > rndBrell.NextInt(0, 100)) {
        engine::Guarded([&] { SufferEmergency(*airplane); });
    }
    // An emergency has just set isTakeOff. Such an airplane is not parked, but it still joins the
    // queue, and LandingPassangers takes it off its route after unloading.
    if (!state.isTakeOff) Park(airplane);
    airplaneThreadLanding.push_back(airplane);
    AirplanesDeparture::instance->hasWork = true;
}

void City::SettleFlight(Airplane& airplane) {
    Airplane::TempValues& state = airplane.tempValues;
    const int carried = state.GetPassangers();
    engine::AddTo(state.allFly, 1);
    engine::AddTo(state.allFlyPassangers, carried);
    CountToday(saved.passangerTrafficYour, carried);

    const LineRoad* route = Hub().GetRoadById(airplane.roadID);
    // Without a ticket for this direction the lookup below would throw. New tickets need a route,
    // so if that is missing too, the settlement ends there, before any money has moved but after
    // the flight has been counted.
    if (route && !state.tickets.contains(airplane.departureCityID)) {
        TicketCreate(airplane, *route);
        engine::log::Info("new tickets");
    }
    const Airplane::Ticket& ticket = state.tickets.at(airplane.departureCityID);
    // The fee grows with the class: at 2 for each passenger, 50 passengers of class 1 cost 200.
    const auto landingFee = engine::Truncate<Money>(
        costEnter * static_cast<float>(airplane.obj->classFlight + 1) * static_cast<float>(carried));
    const Money cost =
        engine::Add(FlightCost(airplane, ticket, Hub().CityAt(airplane.departureCityID)), landingFee);
    const Money income = Income(Aboard(airplane), ticket);
    // May be negative, in which case the flight costs the player money.
    const Money profit = engine::Subtract(income, cost);

    const int today = TimeController::instance->dayOfWeek;
    Hub().Earn(profit);
    engine::AddTo(state.allFlySpend, cost);
    engine::AddTo(state.allFlyRevenue, income);
    engine::AddTo(state.allFlyProfit, profit);
    engine::AddTo(state.GetDayStat(today).profit, profit);
    engine::AddTo(state.GetDayStatTraffic(today).profit, carried);
    engine::AddTo(MyCompany::instance->GetDayValues().revenueValue, income);
    engine::AddTo(MyCompany::instance->GetDayValues().flyingValue, cost);
    engine::AddTo(saved.expenses.landingAirplane, engine::Truncate(costEnter * static_cast<float>(carried)));

    // A new price takes effect only now, after the income has been worked out with the old one.
    for (auto& [cityId, direction] : state.tickets) direction.current = direction.previewPrice;
    Presenter::Current().UpdateMyMoney();
}

void City::SufferEmergency(Airplane& airplane) {
    const AirplanePlorvant& type = *airplane.obj;
    // From 1 to 9. It divides both the repair price and the loss, so a higher number makes the
    // emergency cheaper.
    const int luck = rndBrell.NextInt(1, 10);
    airplane.tempValues.isTakeOff = true;
    airplane.repair.isBroken = true;
    airplane.repair.priceRepair = type.maxCostRepaireDamaged / luck;
    airplane.repair.timerRepaire = type.maxTimeRepaireDamaged;
    airplane.repair.timerRepaireMaxTime = type.maxTimeRepaireDamaged;
    if (!airplane.isLeasing) airplane.cost = type.minCostUsed;
    airplane.AddHistory(text::kGroundedByEmergency);

    // With luck at 1 the loss lies between 1,000,000 and 5,000,000, with luck at 5 between 200,000
    // and 1,000,000.
    const int loss =
        StringExtensions::Round(rndBrell.NextInt(1'000'000 / luck, 5'000'000 / luck), kClaimRounding);
    MyProblems::instance->AddProblem(problem_kind::kEmergencyLoss, id, loss, 0.0f, -1);
    // The claim counts the people aboard, so it has to be raised before the seats are emptied.
    RaiseClaim(*this, problem_kind::kEmergency, airplane.tempValues.GetPassangers(), {1000, 5000},
               {2400, 7800});
    PayPenalty(&MyCompany::LawyerStat::valueAirportCrash, loss);
    Presenter::Current().UpdateMyMoney();
}

void City::LandingPassangers(const AirplanePtr& airplane) {
    // Baggage is drawn first, because the loop below empties the seats that this reads.
    const int lostBags = LoseBaggage(*airplane);
    std::size_t searchFrom = 0;
    for (Passanger& seat : airplane->tempValues.passangers) {
        if (seat.IsFree()) continue;
        seat.RemoveIdFromList();
        // Passengers who end their journey here keep their seats for now, as do those for whom the
        // terminal has no place; all are cleared together further down.
        if (seat.nextDestinationCityID() == id) continue;
        Passanger* place = FreeSeatInTerminalFrom(searchFrom);
        if (!place) continue;
        place->h = false;
        place->Add(Passanger::kTransferPatience, Passanger::kTransferPatience, seat.p, seat.tr, true);
        seat.Clear();
    }
    // A failure in scoring must not keep the seats from being emptied and the airplane from
    // leaving the queue.
    engine::Guarded([&] { ScoreFlight(*airplane, lostBags); });
    // Counted before RemoveLess0Async runs, so people about to be cleared out still make the
    // terminal full.
    isFullT = std::ssize(saved.terminal) - std::ranges::count_if(saved.terminal, &Passanger::IsFree) >=
              maxDefaultTerminal;

    for (Passanger& seat : airplane->tempValues.passangers) seat.Clear();
    airplaneThreadLandingUI = airplane;
    if (airplane->tempValues.isTakeOff) TakeOffAirplaneFromRoute(*airplane);
    std::erase(airplaneThreadLanding, airplane);
    RemoveLess0Async();
}

int City::LoseBaggage(const Airplane& airplane) {
    const Tuning::LostBaggage* odds = Hub().GetLostBaggage(level);
    const int everybody = GetStatPassangerTrafficCommon();
    if (!odds || everybody == 0) return 0;
    const int crowding = engine::Multiply(engine::Divide(GetStatPassangerTrafficYour(), everybody), 100);
    // Investment softens crowding: odds of 10, a crowding of 60 and two investments give 10 + 60 /
    // 3 = 30.
    const int chance = odds->chance + crowding / (saved.currentInvestment + 1);
    // Two rolls are made. The flight as a whole is tested first, at half the chance or a third in
    // relaxing mode, so 30 becomes 15 or 10; only then is each passenger tested against the full
    // 30.
    const float flightChance = static_cast<float>(chance) / (Hub().isRelaxingMode ? 3.0f : 2.0f);
    if (flightChance <= static_cast<float>(rndBrell.NextInt(0, 100))) return 0;

    int lost = 0;
    for (const Passanger& passenger : Aboard(airplane)) {
        if (passenger.tr > 1 && passenger.p.size() <= 1 && chance > rndBrell.NextInt(0, 100)) ++lost;
    }
    if (lost > 0) RaiseClaim(*this, problem_kind::kLostBaggage, lost, {5000, 20000}, {20000, 40000});
    return lost;
}

// Has a sample of the passengers judge the flight by fare and build year. A fare of 150 against an
// average of 100 is dear, since 1.5 exceeds 1.4.
void City::ScoreFlight(const Airplane& airplane, int lostBags) {
    const Airplane::Ticket& ticket = airplane.tempValues.tickets.at(airplane.departureCityID);
    const bool isDear = ticket.current / ticket.average > kDearRatio;
    // The bands belong to the city the flight came from, not to this one.
    const auto& bands = Hub().CityAt(airplane.departureCityID).yearAirplaneForRate;
    const auto isIn = [&](int band) {
        // The first year is included and the last is not, so neighbouring bands can share a
        // boundary year without overlapping.
        return bands.at(band).years[0] <= airplane.year && airplane.year < bands.at(band).years[1];
    };
    // Only the lower limit counts, so that years beyond the first band are new as well.
    const bool isNew = airplane.year >= bands.at(0).years[0];
    // With the default bands, 2005 takes the first row, 1995 the second and 1985 the third.
    const ScoreRanges& ranges = kScoresByAge[isIn(1) ? 0 : (isIn(2) ? 1 : 2)];

    Scores scores;
    const int aboard = airplane.tempValues.GetPassangers();
    for (int seat = lostBags + 1; seat < aboard; ++seat) {
        if (rndBrell.NextInt(0, 100) >= kPercentWhoScore) continue;
        if (isNew) {
            // Scores for new airplanes go straight to the rating and bypass `scores`, which
            // decides about complaints below.
            RaitingPassangers::instance->SetRaiting(isDear ? kScoreWhenNewButDear.Draw(rndBrell)
                                                           : kBestScore);
        } else {
            // The fair-price score is drawn even when the fare overrides it, so that every later draw of
            // the city stays where it was.
            int score = ranges.fair.Draw(rndBrell);
            if (isDear) score = ranges.dear.Draw(rndBrell);
            scores.Give(score);
        }
    }
    // A flight can raise one kind of complaint: about the airplane if the fare was ordinary,
    // otherwise about the ticket. If the route is gone, the departure city stands in for its other
    // end.
    if (!isDear) return scores.ComplainIfPoor(problem_kind::kOldAirplane, id, airplane.id);
    const LineRoad* route = Hub().GetRoadById(airplane.roadID);
    scores.ComplainIfPoor(problem_kind::kDearTicket, id,
                          route ? route->OtherEnd(*this).id : airplane.departureCityID);
}

}  // namespace airline
