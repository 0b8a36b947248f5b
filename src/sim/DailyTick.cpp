// What the calendar does at the start of each day and week.
#include <numeric>

#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "company/banks/Banks.h"
#include "company/books/MyCompany.h"
#include "company/market/ShopAirplines.h"
#include "company/problems/MyProblems.h"
#include "company/storms/HuricaneController.h"
#include "engine/math/Checked.h"
#include "sim/GameController.h"
#include "sim/Markup.h"
#include "sim/Presenter.h"
#include "sim/TimeController.h"
#include "sim/city/City.h"

namespace airline {
namespace {

/// A city looks at this many weeks of traffic before it pays a grant.
constexpr std::size_t kWeeksForGrant = 4;
constexpr double kSecondsBetweenGrants = 0.5;

/// The day's slots still hold the figures of a week ago. They go into the series before they are cleared.
void StartDay(Airplane& airplane, int day) {
    Airplane::TempValues& state = airplane.tempValues;
    state.SetYearStat(state.GetDayStat(day).profit);
    state.SetYearStatTraffic(state.GetDayStatTraffic(day).profit);
    state.ResetWeekStat(day);
    // Only leased airplanes go on to the payment below.
    if (!airplane.isLeasing) return;
    engine::AddTo(state.tempDaysPayLeasing, 1);
    // Counts ticks and not weekdays, so each lease keeps its own rhythm. With daysPaying at 7, the
    // seventh tick brings the counter to 7, takes the payment and starts again from 0.
    if (state.tempDaysPayLeasing < airplane.obj->leasing.daysPaying) return;
    // Spend changes the balance alone, so the cost is also booked under the day's leasing.
    Hub().Spend(airplane.cost);
    engine::AddTo(MyCompany::instance->GetDayValues(day).leasing, airplane.cost);
    state.tempDaysPayLeasing = 0;
}

}  // namespace

engine::Routine TimeController::_NextDay() {
    // Copied before the wait, since the calendar may move on while the world is still loading.
    const int day = dayOfWeek;
    // At once, since the calendar comes first in a frame: what the rest of this frame books goes into the new
    // day's slots, which the tick would clear. A half-loaded world cannot be ticked, though.
    co_await Hub().WaitForLoad();
    engine::Guarded([&] { RunDailyTick(day); });
    // Hands the collected grants to the routine and leaves both lists empty. The notices appear
    // one by one over several frames, and a later tick can fill the lists again in the meantime
    // without touching them.
    StartRoutine(_GrantsShow(std::exchange(names, {}), std::exchange(summs, {})));
}

// The company's slots for this weekday hold last week's figures until ResetValues. They must go
// into the yearly series before that call, and whatever the new day books must come after it.
void TimeController::RunDailyTick(int day) {
    MyCompany& company = *MyCompany::instance;
    std::int64_t traffic = 0;
    for (const auto& city : Hub().cities) {
        traffic += City::GetDayPassangerTraffic(day, city->saved.passangerTrafficYour).count;
    }
    company.SetYearStatTraffic(traffic);
    for (const auto& city : Hub().cities) city->SetPassangerStat(day, lastDayOfWeek);
    company.SetYearStatRevenue(company.GetDayValues(day).revenueValue);
    company.SetYearStatFly(company.GetDayValues(day).flyingValue);
    company.ResetValues(day);
    // Follows ResetValues because StartDay may book a lease payment into the day's values, which
    // the reset would wipe.
    for (const AirplanePtr& airplane : Hub().myAirplanes) StartDay(*airplane, day);

    company.CalculateLose();
    ShopAirplines::instance->GenerateAiplanes();
    Banks::instance->GenerateBanks();
    HuricaneController::instance->EveryDay();
    // The week starts on day 0. Salaries, loan payments and grants also go into the day's slots,
    // so this too has to follow the reset.
    if (day == 0) RunWeeklyTick(day);
    // Comes last, when the leases and the weekly sums have already changed the balance.
    Presenter::Current().UpdateMyMoney();
}

void TimeController::RunWeeklyTick(int day) {
    MyCompany& company = *MyCompany::instance;
    const Money salary = company.CalculateSalary();
    const Money credits = company.CalculateCredits();
    engine::AddTo(company.GetDayValues(day).personalsValue, salary);
    engine::AddTo(company.GetDayValues(day).credit, credits);
    // Salaries and credits are booked apart above, but leave the balance as one sum.
    Hub().Spend(engine::Add(salary, credits));
    for (const auto& city : Hub().cities) PayGrant(*city, day);
    for (const AirplanePtr& airplane : Hub().myAirplanes) airplane->tempValues.AddYearStat();
    company.AddYearStat();
    MyProblems::instance->ShowAllProblems();
}

// Adds this week's share to the city's record and pays at most one grant. The names and sums
// gathered here become notices once the tick is over.
void TimeController::PayGrant(City& city, int day) {
    std::vector<float>& shares = city.saved.grantsStat;
    if (const int yours = city.GetStatPassangerTrafficYour(); yours != 0) {
        const int others = engine::Subtract(city.GetStatPassangerTrafficCommon(), yours);
        // The share is measured against the other traffic and not the total: 30 of 120 passengers
        // is 30 against 90, or about 33 percent. With no other traffic the division gives
        // infinity, which meets every threshold.
        shares.push_back(static_cast<float>(yours) / static_cast<float>(others) * 100);
    }
    // A week without traffic of the player's own adds no share, so the first grant needs four
    // weeks that had some.
    if (shares.size() < kWeeksForGrant) return;

    const float average = AveragePercentForGrants(shares);
    for (std::size_t i = 0; i < city.grants.size(); ++i) {
        const City::Grant& grant = city.grants[i];
        // Grants already paid are passed over. With thresholds of 10 and 25 and an average of 30,
        // the first pays this week and the second can pay next week, because the loop ends after
        // one payment.
        if (city.saved.getGrants.at(i) || !(average >= grant.percent)) continue;
        Hub().Earn(grant.summ);
        engine::AddTo(MyCompany::instance->GetDayValues(day).revenueValue, grant.summ);
        names.push_back(city.cityNameLang());
        summs.push_back(grant.summ);
        city.saved.getGrants.at(i) = true;
        break;
    }
    // Drops the oldest share, so that four are carried into the next week.
    if (shares.size() > kWeeksForGrant) shares.erase(shares.begin());
}

float TimeController::AveragePercentForGrants(const std::vector<float>& percents) {
    // Keeps an empty list from dividing by zero.
    if (percents.empty()) return 0;
    return std::accumulate(percents.begin(), percents.end(), 0.0f) / static_cast<float>(percents.size());
}

engine::Routine TimeController::_GrantsShow(std::vector<std::string> cities, std::vector<Money> sums) {
    for (std::size_t i = 0; i < cities.size(); ++i) {
        OpenPanelGrant(cities[i], sums.at(i));
        co_await engine::EndOfFrame();
        co_await engine::Seconds(kSecondsBetweenGrants);
    }
}

void TimeController::OpenPanelGrant(const std::string& city, Money summ) {
    const std::string sum = markup::OrangeMoney(summ);
    Presenter::Current().Post(
        {.text = LocalizationManager::Fill(text::kGrantPaid, {{"{city}", city}, {"{sum}", sum}}),
         .sprite = engine::Sprite::Icon("redeem")});
}

}  // namespace airline
