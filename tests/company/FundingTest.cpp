/*
 * Checks the two ways in which the company gets money from outside: bank loans and support from a
 * city. SetUp fixes one bank template and round support figures, so the expected sums can be
 * worked out by hand. Loans go through Banks into the company's credits, while support goes
 * through an offer on SupportCity that is begun, sized and signed in that order.
 */
#include "company/CompanyTest.h"
#include "company/banks/Banks.h"
#include "company/support/SupportCity.h"

namespace airline {
namespace {

class Funding : public CompanyTest {
protected:
    void SetUp() override {
        world.company.banks = {
            .maxBanks = 6, .nameBanks = {"m_800"}, .templates = {{1, 5000, 9000, 4, 6, 1, 3}}};
        world.tuning.sumSupport = 1'000'000;
        world.tuning.monthsSupport = 3;
        game.Start(world);
    }

    // Takes a loan with chosen terms past the generated offers and returns the company's newest
    // credit, which is the one just added.
    static BankItemPtr Borrow(Money sum, float percent, int years) {
        Banks::instance->Take(std::make_shared<BankItem>(BankItem{"m_800", 3, sum, percent, years}));
        return Company().myCredits.back();
    }
};

TEST_F(Funding, ALoanIsChargedFlatUntilNothingIsOwed) {
    const BankItemPtr loan = Borrow(1'000'000, 5, 1);
    // A year has 48 weekly payments. 1,000,000 / 48 is cut to 20,833 and the yearly 5 percent,
    // 50,000 / 48, to 1041. After 48 weeks 999,984 is paid off and 16 is left, which still costs
    // one full payment.
    for (int week = 0; week < 48; ++week) ASSERT_EQ(Company().CalculateCredits(), 20'833 + 1041) << week;
    EXPECT_EQ(loan->summ, 16);
    EXPECT_EQ(Company().CalculateCredits(), 20'833 + 1041);
    EXPECT_EQ(Company().CalculateCredits(), 0);
    EXPECT_FALSE(Banks::CanRepay(loan)) << "what was overpaid is not handed back";

    // Zero years means a loan without an end: only the interest is charged, 48,000 / 48 = 1000 a
    // week, and the debt stays as it was.
    const BankItemPtr endless = Borrow(960'000, 5, 0);
    EXPECT_EQ(Company().CalculateCredits(), 1000);
    EXPECT_EQ(endless->QuotedPayment(endless->startSumm), 1000);
    EXPECT_EQ(endless->summ, 960'000);
}

TEST_F(Funding, AnOfferIsPaidOutAndRepaidOnceWithoutTouchingTheAccounts) {
    // One short of the debt once the loan is paid out, so the first attempt to repay must change
    // nothing.
    Hub().myMoney = -1;
    const BankItemPtr offer = Banks::instance->items.front();
    Banks::instance->Take(offer);
    EXPECT_THAT(Banks::instance->items, testing::Not(testing::Contains(offer)));
    const BankItemPtr loan = Company().myCredits.at(0);
    EXPECT_EQ(loan->level, 0);

    Banks::Repay(loan);
    EXPECT_EQ(Hub().myMoney, offer->summ - 1);
    Hub().Earn(1);
    Banks::Repay(loan);
    EXPECT_EQ(Hub().myMoney, 0);
    Hub().Earn(offer->summ);
    Banks::Repay(loan);
    EXPECT_EQ(Hub().myMoney, offer->summ);
    EXPECT_EQ(Company().GetProfit(), 0);
}

TEST_F(Funding, ABankNamesTheAssetsBeforeTheLevel) {
    Hub().myMoney = 1000;
    MyCompany::ChangeLevel(1);
    EXPECT_EQ(Banks::Check({.level = 1, .summ = 1000}), Banks::Refusal::None);
    EXPECT_EQ(Banks::Check({.level = 2, .summ = 1000}), Banks::Refusal::Level);
    // This offer fails on both counts, which shows that the assets are checked first. The first
    // check shows that assets equal to the sum are enough.
    EXPECT_EQ(Banks::Check({.level = 2, .summ = 1001}), Banks::Refusal::Assets);
}

TEST_F(Funding, OffersStayInTheirRangesAndTheOldestMakeRoom) {
    Banks& banks = *Banks::instance;
    for (int day = 0; day < 100; ++day) {
        const BankItemPtr newest = banks.items.back();
        banks.GenerateBanks();
        ASSERT_THAT(banks.items, testing::Contains(newest));
        const BankItem& offer = *banks.items.back();
        ASSERT_THAT(offer.summ, testing::AnyOf(5000, 6000, 7000, 8000, 9000));
        ASSERT_THAT(offer.percent, testing::AnyOf(4, 5, 6));
        // The template's upper bound of 3 years is left out, unlike those of the sum and the
        // percentage.
        ASSERT_THAT(offer.years, testing::AnyOf(1, 2));
    }
    EXPECT_EQ(banks.items.size(), 6U);
}

TEST_F(Funding, SupportGrowsWithTheCityAndTheTerm) {
    SupportCity& desk = *SupportCity::instance;
    // The sum is a fifth of sumSupport times (level + 1) times (option + 1), and the term is
    // monthsSupport times (option + 1). Level 2 with option 2 gives 200,000 * 3 * 3 = 1,800,000
    // for 9 months.
    const struct {
        int level, option;
        Money sum;
        int months;
    } cases[] = {{0, 0, 200'000, 3}, {0, 4, 1'000'000, 15}, {2, 0, 600'000, 3}, {2, 2, 1'800'000, 9}};
    for (const auto& row : cases) {
        Hub().CityAt(0).level = row.level;
        desk.BeginOffer(Hub().CityAt(0));
        desk.ChooseSum(row.option);
        EXPECT_EQ(std::pair(desk.sum, desk.months), std::pair(row.sum, row.months));
    }
}

TEST_F(Funding, ACitySignsOnceAndOnlyForARouteThatExists) {
    SupportCity& desk = *SupportCity::instance;
    City& city = Hub().CityAt(0);
    city.level = 2;
    desk.BeginOffer(city);
    EXPECT_FALSE(desk.CanSign());

    const AirplanePtr airplane = game.Connect(0, 1);
    Hub().myMoney = 0;
    desk.BeginOffer(city);
    desk.ChooseSum(2);
    desk.TakeSupport();
    desk.TakeSupport();
    EXPECT_EQ(Hub().myMoney, 1'800'000);
    // Nine months of 31 days in hours: 9 * 31 * 24.
    EXPECT_EQ(city.saved.support.timer, 6696);

    game.Withdraw(airplane);
    // Giving up the promised route costs 130 percent of the support received.
    EXPECT_EQ(Company().GetLawyerStatSum().valuePenalitySupport, 2'340'000);
}

}  // namespace
}  // namespace airline
