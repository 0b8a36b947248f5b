#pragma once

#include <vector>

#include "company/banks/BankItem.h"
#include "company/books/Accounts.h"
#include "company/books/BooksData.h"
#include "company/challenges/Chalenges.h"
#include "engine/core/Signal.h"
#include "engine/scene/Object.h"

namespace airline {

class SaveSnapshot;

/// The company's book-keeper: the money flows of the last seven days, the loans and the yearly series. From
/// them it judges the level, the win and the bankruptcy. Booked into under the world lock, from any thread.
class MyCompany : public engine::Component, public BooksData {
public:
    using Values = accounts::Values;
    using LawyerStat = accounts::LawyerStat;
    using CompanyStat = accounts::CompanyStat;
    using Series = std::vector<CompanyStat>;

    /// Where the company stands, and how far it has come towards the next level (1 is all the way).
    struct Standing {
        int level = 0;
        int traffic = 0;
        Money assets = 0;
        float trafficShare = 0;
        float assetsShare = 0;
    };

    /// One week of the report's chart. The traffic is scaled up to the size of the flight costs.
    struct ChartPoint {
        Money revenue = 0;
        Money fly = 0;
        std::int64_t traffic = 0;

        bool operator==(const ChartPoint&) const = default;
    };

    /// A balance below this loses the game.
    static constexpr Money kBankruptcyLimit = -5'000'000;
    static constexpr int kTopLevel = 4;
    static constexpr int kWeeksKept = 52;

    static inline engine::Handle<MyCompany> instance;

    explicit MyCompany(const BooksData& data) : BooksData(data) {}

    /// At most one slot for each weekday.
    std::vector<Values> values;
    std::vector<LawyerStat> lawyerStat;
    std::vector<BankItemPtr> myCredits;
    /// Oldest first.
    Series yearStatRevenue;
    Series yearStatFly;
    Series yearStatTraffic;
    /// The balance at the last daily check.
    Money previewMoney = 0;
    engine::Handle<Chalenges> chalenges;
    bool isLoad = false;
    bool loseGame = false;
    /// Seconds since the last refresh, and since the scene started.
    float timerUpdateStat = 0;
    float timerUpdateLevel = 0;

    engine::Signal<const Standing&> refreshed;
    /// Once in a game.
    engine::Signal<> won;
    /// After each daily check.
    engine::Signal<> balanceChecked;
    /// After the first check that finds the company bankrupt.
    engine::Signal<> lost;

    // Today's slot, or a weekday's. A missing one is added, so do not keep the reference.
    Values& GetDayValues();
    Values& GetDayValues(int dayOfWeek) { return SlotOfDay(values, dayOfWeek); }
    LawyerStat& GetLawyerStat();
    LawyerStat& GetLawyerStat(int dayOfWeek) { return SlotOfDay(lawyerStat, dayOfWeek); }
    void ResetValues(int dayOfWeek);

    // The last seven days.
    Money Get_Revenue() const { return Sum(&Values::revenueValue); }
    Money Get_Personals() const { return Sum(&Values::personalsValue); }
    Money Get_Flying() const { return Sum(&Values::flyingValue); }
    Money Get_Leasing() const { return Sum(&Values::leasing); }
    Money Get_Credit() const { return Sum(&Values::credit); }
    Money Get_BuyAirplanes() const { return Sum(&Values::buyAirplane); }
    Money Get_Investments() const { return Sum(&Values::investment); }
    Money Get_Lawyer() const { return Sum(&Values::lawyer); }
    Money Get_Repair() const { return Sum(&Values::repair); }
    LawyerStat GetLawyerStatSum() const;
    /// The revenue less every cost of the same seven days, so that the report's lines add up to it.
    Money GetProfit() const;

    /// The least worth of the owned airplanes, and the balance when it is positive.
    Money GetAllAssets() const;
    /// What the banks lend against: the assets less twice the debts.
    Money GetAllAssetsWithoutCredits() const;

    // The weekly costs. The caller pays and books them.
    Money CalculateSalary() const;
    int GetCountPersonalsOnCities() const;
    /// Also pays the loans down, and closes those that are paid off.
    Money CalculateCredits();

    /// Begins a new week in each series.
    void AddYearStat();
    // These two add to the running week; the traffic replaces its figure.
    void SetYearStatRevenue(Money amount);
    void SetYearStatFly(Money amount);
    void SetYearStatTraffic(std::int64_t count);
    /// The running week is never drawn lower than the one before it.
    std::vector<ChartPoint> Chart() const;

    Standing GetStanding() const;
    static Standing StandingAt(int level, int traffic, Money assets);
    /// Reports achievements, announces a new level and grants the win, at most once in four seconds.
    void UpdateStat();
    /// The daily check of the balance.
    void CalculateLose();
    static bool IsBankrupt();
    static void ChangeLevel(int value);

    engine::Routine LoadStart();
    void Save(SaveSnapshot& snapshot) const;

private:
    void Awake() override;
    void Start() override { StartRoutine(_Start()); }
    void Update() override;

    engine::Routine _Start();
    Money Sum(Money Values::*flow) const;
    void AnnounceLevel(int level) const;
    void GrantWin(const Standing& standing) const;
    void Lose();
};

/// Takes `amount` from the balance and books it as one of today's legal costs. It does not refresh the
/// screen, so a worker may call it.
void PayPenalty(Money MyCompany::LawyerStat::*kind, Money amount);

}  // namespace airline
