/*
 * Plays whole games by script, to see how a company fares over the weeks. On each day the chosen
 * style makes its decisions under the world lock, then the lock is released and the game runs for
 * a day; each week ends with a recorded and printed summary. Routes come from the planner, and
 * purchases, leases and repairs go through the game's own deals. Fly is the common way onto a
 * route, so the fare setting applies to them all.
 */
#include "support/game/ScriptedPlayer.h"

#include <fmt/ranges.h>

#include "app/SettingKeys.h"
#include "app/save/PlayerSave.h"
#include "company/banks/Banks.h"
#include "company/books/MyCompany.h"
#include "company/cities/Improvements.h"
#include "company/market/Deals.h"
#include "company/market/ShopAirplines.h"
#include "company/problems/Answers.h"
#include "company/problems/MyProblems.h"
#include "engine/math/Checked.h"
#include "engine/math/Random.h"
#include "engine/threads/WorldLock.h"
#include "scenes/game/WorldObjects.h"
#include "sim/GameController.h"
#include "sim/TimeController.h"
#include "sim/city/City.h"
#include "sim/passengers/RaitingPassangers.h"

namespace airline {
namespace {

/// Kept in hand for the week's bills.
constexpr Money kReserve = 300'000;
/// A purchase has to pay back within this many weeks, and a lease to earn this multiple of its rate.
constexpr double kLongestPayback = 45;
// At a rate of 100,000, the route has to promise more than 150,000 a week.
constexpr double kLeaseCover = 1.5;
/// Buying stops when the assets are all that the next level lacks, and this many weeks' profit would do.
constexpr Money kWeeksOfSaving = 8;
/// Passengers complain of anything older, and a poor rating thins out every route.
constexpr int kOldestBuild = 1990;
constexpr std::size_t kMostLoans = 2;
/// Weeks on a route before an airplane is judged.
constexpr std::size_t kTrialWeeks = 3;
constexpr std::size_t kLongestQueue = 2;

Money NetProfit(const Airplane& airplane) {
    // For a leased airplane, `cost` holds the rate and not a price, so it comes off the profit.
    return airplane.tempValues.GetStat_Profit() - (airplane.isLeasing ? airplane.cost : 0);
}

/// What a purchase is still worth once it has paid back, even had it flown around the clock.
Money WorthKept(const Airplane& offer) {
    // 45 weeks are 7,560 hours. A price that falls by 10 an hour loses 75,600, so an offer at
    // 1,000,000 is still worth 924,400, unless the type's lowest used price is higher.
    const double wear = offer.obj->speedDownPrice * kLongestPayback * kDaysPerWeek * kHoursPerDay;
    return std::max<Money>(offer.obj->minCostUsed, offer.cost - static_cast<Money>(wear));
}

bool IsSavingUp() {
    const MyCompany::Standing standing = MyCompany::instance->GetStanding();
    Money profit = 0;
    for (const AirplanePtr& airplane : Hub().myAirplanes) profit += NetProfit(*airplane);
    // Entry `level` of the thresholds is the one for the next level. With assets of 9 million, a
    // weekly profit of 200,000 and a threshold of 10 million, eight weeks would reach 10.6
    // million, so buying stops. While traffic falls short, saving would not help.
    return standing.trafficShare >= 1 &&
           standing.assets + kWeeksOfSaving * profit >= Hub()._levelAssets().at(standing.level);
}

/// What may be spent on an airplane. It counts for less than its price, which must not cost a level.
Money Budget() {
    const int level = Hub().myLevel();
    const Money floor = level == 0 ? 0 : Hub()._levelAssets().at(level - 1);
    // The smaller of the cash and the margin above the present level's threshold, less the
    // reserve. With 5 million in cash, assets of 12 million and a threshold of 10 million, this
    // leaves 1.7 million. The result can be negative, which callers have to allow for.
    return IsSavingUp() ? 0 : std::min(Hub().myMoney, MyCompany::instance->GetAllAssets() - floor) - kReserve;
}

void Borrow(std::size_t mostLoans) {
    // A copy, so that sorting leaves the banks' own order alone and taking a loan cannot disturb
    // the loop. The largest sums come first.
    std::vector<BankItemPtr> offers = Banks::instance->items;
    std::ranges::stable_sort(offers, std::greater{}, &BankItem::summ);
    for (const BankItemPtr& offer : offers) {
        if (MyCompany::instance->myCredits.size() >= mostLoans) return;
        if (Banks::Check(*offer) == Banks::Refusal::None) Banks::instance->Take(offer);
    }
}

void PayClaims() {
    // Goes over a copy, as answering a problem may take it off the list.
    for (const ProblemPtr& problem : std::vector(MyProblems::instance->problems)) {
        if (problem->IsInInbox()) answer::First(problem);
    }
}

void ShortenQueues() {
    constexpr auto kKind = improve::Kind::Departure;
    for (const auto& city : Hub().cities) {
        // The budget is worked out anew for each crowded city, so what one purchase costs is no
        // longer there for the next.
        if (city->airplanes.size() > kLongestQueue && improve::Cost(*city, kKind) < Budget())
            improve::Buy(*city, kKind);
    }
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(const Setup& setup) : setup_(setup), game_({.seed = setup.seed}) {
    game_.Start(WorldData::Shipped(), [this](engine::Object& root, const WorldData& world) {
        // Set before the world is added, so that its objects find the right mode when they are
        // made.
        PlayerSave::SetInt(setting::kRelaxingMode, setup_.isRelaxing ? 1 : 0);
        AddPools(root, AddWorld(root, world));
    });
    const engine::WorldLock hold;
    // MyCompany exists only once the game has started. The handler keeps `this`, so the player
    // must stay where it is in memory.
    MyCompany::instance->won.Connect([this] { hasWon_ = true; });
    TimeController::instance->BtnSetTime(TimeController::kSpeeds.back().first);
}

bool ScriptedPlayer::HasLost() {
    return MyCompany::instance->loseGame;
}

void ScriptedPlayer::FollowLesson() {
    const engine::WorldLock hold;
    const auto offer = std::ranges::find(Hub().shopAirplanes, ShopAirplines::kTutorialOfferId, &Airplane::id);
    // An offer that is not there and a purchase that is refused both end in the exception below.
    const AirplanePtr airplane = offer == Hub().shopAirplanes.end() ? nullptr : deal::Buy(*offer);
    if (!airplane) throw std::runtime_error("the lesson's airplane cannot be bought");
    Fly(airplane, *Hub().FindCity("RIX"), *Hub().FindCity("VNO"));
}

// Fills in an offer for a brand-new airplane from the type's own formulas and leases it through
// the shop. The airplane keeps a pointer to `type`, which has to outlive it.
AirplanePtr ScriptedPlayer::LeaseNew(const AirplanePlorvant& type) {
    const engine::WorldLock hold;
    auto offer = std::make_shared<Airplane>();
    offer->obj = &type;
    offer->objID = type.id;
    offer->year = type.yearMax;
    offer->isLeasing = true;
    offer->levelLeasing = type.leasing.levelCompany;
    offer->cost = type.CalculateLeasing(type.yearMax);
    offer->costFly = type.CalculateCostFly(type.yearMax);
    offer->costService = type.CalculateServiceCost(type.yearMax);
    offer->timeService = type.CalculateServiceTime(type.yearMax);
    offer->repair.costRepaireDefault = type.CalculatePriceRepaire(type.yearMax);
    offer->repair.rangeRepaireDefault = AirplanePlorvant::CalculateTimeRepaire(type.yearMax);
    Hub().shopAirplanes.push_back(offer);
    return deal::Lease(offer);
}

bool ScriptedPlayer::FlyBest(const AirplanePtr& airplane) {
    const engine::WorldLock hold;
    const auto plan = planner_.Best(*airplane);
    if (!plan) return false;
    // Pays for the runways in advance, so that building them does not weigh on the company's
    // balance.
    Hub().Earn(plan->runways);
    Fly(airplane, *plan->from, *plan->to);
    // Fly does not report a refusal, so the airplane's road tells whether it worked; 0 means none.
    return airplane->roadID != 0;
}

int ScriptedPlayer::Play(int lastWeek, int untilLevel) {
    // `lastWeek` counts from the start of the game, not from this call: after 4 weeks, a limit of
    // 10 plays 6 more. The result is the total as well.
    while (engine::Count(weeks_) < lastWeek && !HasWon() && !HasLost()) {
        if (PlayWeek().level >= untilLevel) break;
    }
    return engine::Count(weeks_);
}

const ScriptedPlayer::Week& ScriptedPlayer::PlayWeek() {
    for (int day = 0; day < kDaysPerWeek && !HasLost(); ++day) {
        {
            // The lock ends with this block. Held through RunHours, it would keep the game's other
            // threads from getting on.
            const engine::WorldLock hold;
            if (setup_.style == Style::Sensible) PlaySensibly();
            if (setup_.style == Style::Reckless) PlayRecklessly();
        }
        game_.RunHours(kHoursPerDay);
    }

    // A loss in the middle of the week ends the days early, but the week is still recorded.
    const engine::WorldLock hold;
    const MyCompany::Standing standing = MyCompany::instance->GetStanding();
    Week week{Hub().myMoney, standing.assets, standing.traffic, standing.level};
    for (const AirplanePtr& airplane : Hub().myAirplanes) {
        // Airplanes without a route are left out, and so is the rate of a leased one among them.
        if (airplane->roadID == 0) continue;
        ++week.flying.at(airplane->obj->classFlight);
        week.profit.at(airplane->obj->classFlight) += NetProfit(*airplane);
    }
    fmt::print("week {} money {} assets {} traffic {} level {} flying {} profit {} leased {} rating {:.1f}\n",
               weeks_.size() + 1, week.money, week.assets, week.traffic, week.level,
               fmt::join(week.flying, "/"), fmt::join(week.profit, "/"), Hub().GetAirplanesLeasing().size(),
               RaitingPassangers::instance->raiting.GetEstimate());
    // Shows the line at once, even when the output goes to a file or pipe.
    std::fflush(stdout);
    return weeks_.emplace_back(week);
}

void ScriptedPlayer::Fly(const AirplanePtr& airplane, City& from, City& to) {
    if (!planner_.Open(airplane, from, to)) return;
    for (auto& [cityId, ticket] : airplane->tempValues.tickets)
        ticket.previewPrice = ticket.average * setup_.fares;
}

// The order matters: selling and borrowing come first, so that the budget for departures and new
// airplanes counts that money. The fleet is copied because Tend may sell or return an airplane.
void ScriptedPlayer::PlaySensibly() {
    PayClaims();
    for (const AirplanePtr& airplane : std::vector(Hub().myAirplanes)) Tend(airplane);
    Borrow(kMostLoans);
    ShortenQueues();
    Expand();
}

// Takes one step a day for an airplane, by the first case that fits. One that is taken off its
// route today is repaired, moved or given up on a later day.
void ScriptedPlayer::Tend(const AirplanePtr& airplane) {
    if (deal::AwaitsRepair(*airplane)) {
        deal::Repair(*airplane);
    } else if (deal::CanTakeRoute(*airplane)) {
        const auto plan = planner_.Best(*airplane);
        const double rate = airplane->isLeasing ? static_cast<double>(airplane->cost) : 0;
        // For an owned airplane the rate is 0, so any gain will do. Otherwise it goes back to the
        // lessor or, if that fails, is sold.
        if (plan && plan->weeklyProfit > kLeaseCover * rate) return Fly(airplane, *plan->from, *plan->to);
        if (!deal::Return(airplane)) deal::Sell(airplane);
    } else if (airplane->repair.IsDueSoon()) {
        if (deal::TakeOffRoute(airplane))
            planner_.Reconsider(airplane->departureCityID, airplane->destinationCityID);
    } else if (airplane->tempValues.yearStat.size() > kTrialWeeks && NetProfit(*airplane) < 0) {
        // Reconsider is left out here: the planner keeps the record, and offers this route just to
        // airplanes with at least twice the seats.
        deal::TakeOffRoute(airplane);
    }
}

// Compares all offers in the shop and takes at most one, the one with the highest gain over the
// payback time.
void ScriptedPlayer::Expand() {
    const Money budget = Budget();
    AirplanePtr choice;
    RoutePlanner::Plan route;
    double highestGain = 0;
    for (const AirplanePtr& offer : Hub().shopAirplanes) {
        if (offer->year < kOldestBuild) continue;
        if (offer->isLeasing ? !deal::CanLease(*offer) : offer->cost > budget) continue;
        const auto plan = planner_.Best(*offer);
        if (!plan) continue;
        const Money outlay = plan->runways + (offer->isLeasing ? 0 : offer->cost);
        const double rate = offer->isLeasing ? static_cast<double>(offer->cost) : 0;
        // Raising a negative budget to 0 still lets through a lease that needs no runway.
        if (outlay > std::max<Money>(budget, 0) || plan->weeklyProfit <= kLeaseCover * rate) continue;
        const Money kept = offer->isLeasing ? 0 : WorthKept(*offer);
        // Weekly profit over 45 weeks, less the money that is not kept as the airplane's value;
        // runways count as spent. At 20,000 a week, a price of 1,000,000 and 924,400 kept, the
        // gain is 900,000 - 75,600 = 824,400.
        const double gain =
            (plan->weeklyProfit - rate) * kLongestPayback - static_cast<double>(outlay - kept);
        if (gain <= highestGain) continue;
        highestGain = gain;
        choice = offer;
        route = *plan;
    }
    if (choice) Fly(choice->isLeasing ? deal::Lease(choice) : deal::Buy(choice), *route.from, *route.to);
}

void ScriptedPlayer::PlayRecklessly() {
    // With this limit the number of loans never stops the borrowing, just the banks' refusals.
    Borrow(std::numeric_limits<std::size_t>::max());
    for (const AirplanePtr& offer : std::vector(Hub().shopAirplanes)) deal::Lease(offer);
    for (const AirplanePtr& airplane : Hub().myAirplanes) {
        if (!deal::CanTakeRoute(*airplane)) continue;
        City& from = *engine::Random::Pick(Hub().cities);
        // Where no city is in reach, the airplane stays idle and gets another random start the
        // next day.
        if (City* to = RoutePlanner::Farthest(*airplane, from)) Fly(airplane, from, *to);
    }
}

}  // namespace airline
