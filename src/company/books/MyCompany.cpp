/*
 * Books the company's money by weekday and derives the profit, the assets and the weekly costs
 * from it. Every flow is summed over the weekday slots, which ResetValues() empties one at a time.
 * Costs stay positive in the slots and turn negative only when GetProfit() subtracts them.
 * LoadStart() and Save() carry the same records under the same keys, and both need the goals
 * component that Awake() looks up.
 */
#include "company/books/MyCompany.h"

#include "engine/math/Checked.h"
#include "sim/GameController.h"
#include "sim/Lists.h"
#include "sim/TimeController.h"
#include "sim/routes/LineRoad.h"
#include "sim/save/Records.h"
#include "sim/save/SaveSnapshot.h"

namespace airline {
namespace {

// Save() writes and LoadStart() reads under these names, so a changed name leaves the record of an
// existing save unread.
constexpr auto kValuesKey = "_company";
constexpr auto kCreditsKey = "_credits";
constexpr auto kPreviewKey = "_company_money_preview";
constexpr auto kRevenueKey = "_yearStatRevenue";
constexpr auto kFlyKey = "_yearStatFly";
constexpr auto kTrafficKey = "_yearStatTraffic";
constexpr auto kLawyerKey = "_lawyer_stat";
constexpr auto kChallengesKey = "_chalenges";

int HighestClassOn(const LineRoad& road) {
    // A route without airplanes keeps class 0 and is staffed by the first entry of personalOnCity.
    int highest = 0;
    for (const AirplanePtr& airplane : road.Airplanes())
        highest = std::max(highest, airplane->obj->classFlight);
    return highest;
}

}  // namespace

void MyCompany::Awake() {
    instance = this;
    chalenges = Owner().Get<Chalenges>();
}

MyCompany::Values& MyCompany::GetDayValues() {
    return GetDayValues(TimeController::instance->dayOfWeek);
}

MyCompany::LawyerStat& MyCompany::GetLawyerStat() {
    return GetLawyerStat(TimeController::instance->dayOfWeek);
}

void MyCompany::ResetValues(int dayOfWeek) {
    // The assignment sets all flows back to zero. The weekday has to be given again, or the slot
    // would turn into one for day 0.
    GetDayValues(dayOfWeek) = {.dayOfWeek = dayOfWeek};
    GetLawyerStat(dayOfWeek) = {.dayOfWeek = dayOfWeek};
}

// Enters one amount in three places: the balance, today's legal total and the breakdown by kind.
// Leaving one out would make the breakdown disagree with the total.
void PayPenalty(Money MyCompany::LawyerStat::*kind, Money amount) {
    MyCompany& company = *MyCompany::instance;
    Hub().Spend(amount);
    engine::AddTo(company.GetDayValues().lawyer, amount);
    engine::AddTo(company.GetLawyerStat().*kind, amount);
}

Money MyCompany::Sum(Money Values::*flow) const {
    return SumOf(values, flow);
}

MyCompany::LawyerStat MyCompany::GetLawyerStatSum() const {
    LawyerStat sum;
    // A new kind of legal cost must be added to this list, or its sum stays zero. The weekday of
    // the result has no meaning and stays 0.
    for (const auto kind :
         {&LawyerStat::valueCourt, &LawyerStat::valueHoutel, &LawyerStat::valuePenalityDeleteRoad,
          &LawyerStat::valuePenalitySupport, &LawyerStat::valueAirportCrash}) {
        sum.*kind = SumOf(lawyerStat, kind);
    }
    return sum;
}

Money MyCompany::GetProfit() const {
    Money profit = Get_Revenue();
    // These are all the cost flows of Values. A flow that is missing here would not lower the
    // profit.
    for (const Money cost : {Get_Personals(), Get_Credit(), Get_Flying(), Get_Leasing(), Get_BuyAirplanes(),
                             Get_Investments(), Get_Lawyer(), Get_Repair()}) {
        engine::SubtractFrom(profit, cost);
    }
    return profit;
}

Money MyCompany::GetAllAssets() const {
    // An overdrawn balance counts as zero here, so debts to the till do not eat into the worth of
    // the airplanes.
    Money assets = std::max<Money>(Hub().myMoney, 0);
    for (const AirplanePtr& airplane : Hub().myAirplanes) {
        if (!airplane->isLeasing) engine::AddTo(assets, airplane->obj->minCostUsed);
    }
    return assets;
}

Money MyCompany::GetAllAssetsWithoutCredits() const {
    Money assets = GetAllAssets();
    // A loan with 1,000 still to pay takes 2,000 off, so the result can fall below zero.
    for (const BankItemPtr& loan : myCredits) engine::SubtractFrom(assets, engine::Multiply(loan->summ, 2));
    return assets;
}

Money MyCompany::CalculateSalary() const {
    // With 10 constant units, 16 in the cities and a salary of 1,000, the week costs 26,000.
    return engine::Multiply(salaryOnWeek, Money{constantPersonal} + GetCountPersonalsOnCities());
}

int MyCompany::GetCountPersonalsOnCities() const {
    const auto cities = static_cast<float>(Hub().GetAllUniqCityWithRoad().size());
    // Without a connected city the division below would be by zero.
    if (cities == 0) return 0;
    int atBothEnds = 0;
    for (const auto& road : Hub().roads) {
        // Each route is staffed at both ends. The lookup throws for a class outside 0 to 4.
        engine::AddTo(atBothEnds, engine::Multiply(personalOnCity.at(HighestClassOn(*road)), 2));
    }
    // Routes that meet in a city share its staff.
    const float routesPerCity = static_cast<float>(Hub().roads.size()) / cities;
    // Six routes that need 2 units at each end give 24. Over four cities there are 1.5 routes per
    // city, so 16 units remain.
    return engine::Truncate(static_cast<float>(atBothEnds) / routesPerCity);
}

Money MyCompany::CalculateCredits() {
    Money total = 0;
    for (const BankItemPtr& loan : myCredits) {
        // Both parts of the instalment are worked out from the sum first borrowed, not from what
        // is left, so paying down the debt does not shrink them.
        const Money principal = loan->WeeklyPrincipal(loan->startSumm);
        engine::AddTo(total,
                      engine::Add(principal, engine::Truncate<Money>(loan->WeeklyInterest(loan->startSumm))));
        // Only the principal reduces the debt; the interest is paid on top. Each call therefore
        // counts as one week's payment and must not be used just to preview the cost.
        engine::SubtractFrom(loan->summ, principal);
    }
    // Paid-off loans go after the loop, since erasing inside it would invalidate the iteration. An
    // instalment larger than the rest leaves a negative sum, which also closes the loan.
    std::erase_if(myCredits, [](const BankItemPtr& loan) { return loan->summ <= 0; });
    return total;
}

engine::Routine MyCompany::LoadStart() {
    co_await LoadRecord(kValuesKey, &values);
    DropOutOfRange(kValuesKey, values, "day", 0, kDaysPerWeek - 1, &Values::dayOfWeek);
    co_await LoadRecord(kCreditsKey, &myCredits);
    // Empty entries must go first, because the range check reads a field through each pointer.
    std::erase(myCredits, nullptr);
    DropOutOfRange(kCreditsKey, myCredits, "term", 0, BankItem::kLongestTerm, &BankItem::years);
    // Without a stored amount the present balance serves as the last one checked.
    previewMoney = ReadAmount(kPreviewKey).value_or(Hub().myMoney);
    co_await LoadRecord(kRevenueKey, &yearStatRevenue);
    co_await LoadRecord(kFlyKey, &yearStatFly);
    co_await LoadRecord(kTrafficKey, &yearStatTraffic);
    for (const auto& [key, series] :
         std::array{std::pair{kRevenueKey, &yearStatRevenue}, std::pair{kFlyKey, &yearStatFly},
                    std::pair{kTrafficKey, &yearStatTraffic}}) {
        DropOutOfRange(key, *series, "month", 1, kMonthsPerYear, &CompanyStat::month);
    }
    co_await LoadRecord(kLawyerKey, &lawyerStat);
    DropOutOfRange(kLawyerKey, lawyerStat, "day", 0, kDaysPerWeek - 1, &LawyerStat::dayOfWeek);

    // The progress is read into a list of its own and then matched to the goals by id, so the
    // goals' definitions are not overwritten.
    std::vector<Chalenges::ChalengeSave> progress;
    co_await LoadRecord(kChallengesKey, &progress);
    chalenges->Restore(progress);
}

void MyCompany::Save(SaveSnapshot& snapshot) const {
    snapshot.Json(kValuesKey, values);
    snapshot.Json(kCreditsKey, myCredits);
    snapshot.Text(kPreviewKey, std::to_string(previewMoney));
    snapshot.Json(kRevenueKey, yearStatRevenue);
    snapshot.Json(kFlyKey, yearStatFly);
    snapshot.Json(kTrafficKey, yearStatTraffic);
    snapshot.Json(kLawyerKey, lawyerStat);
    snapshot.Json(kChallengesKey, chalenges->Progress());
}

}  // namespace airline
