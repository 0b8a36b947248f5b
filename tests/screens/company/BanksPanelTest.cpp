/*
 * Tests the bank page from the offer to the repaid loan: which offers can be taken and why not,
 * how instalments lower a debt, and how the rows follow. Each test starts without offers and adds
 * its own through Offer, so Row(0) is the first one added until a loan is taken or the page
 * switches to loans.
 */
#include "company/banks/Banks.h"
#include "engine/platform/Input.h"
#include "screens/banks/BankItemUI.h"
#include "screens/banks/BanksPanel.h"
#include "support/game/GameScreenTest.h"

namespace airline {
namespace {

class BanksPanelTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        // Offers made by the game itself would shift the row numbers, so they are removed once the
        // base fixture is up.
        Banks::instance->items.clear();
    }

    // The level also picks the bank's name, and at() throws for a level that has no name.
    static void Offer(Money sum, int level = 0) {
        Banks::instance->items.push_back(
            std::make_shared<BankItem>(BankItem{.name = Banks::instance->nameBanks.at(level),
                                                .level = level,
                                                .summ = sum,
                                                .percent = 5,
                                                .years = 1}));
    }

    static BankItemUI& Row(int index) { return *BanksPanel::instance->list.at(index); }
};

TEST_F(BanksPanelTest, AnOfferSaysWhyItCannotBeTaken) {
    Offer(1'000'000);
    Offer(1'000'000, 1);
    // Level 1 is already too high for the company, so level 4 is as well. The row still names the
    // assets, which means that this reason goes first when both apply.
    Offer(300'000'000, 4);
    Open(MainPanel::Banks);

    // The figure fits 48 weekly payments with each part cut to whole dollars: 20,833 of the loan
    // and 1,041 of interest make 21,874.
    EXPECT_EQ(Row(0).percent->Text(), "5.00% for 1 yr, weekly 21,874.00$");
    EXPECT_TRUE(Row(0).btnTake->IsInteractable());
    EXPECT_FALSE(Row(0).textNotTake->IsShown());
    EXPECT_FALSE(Row(1).btnTake->IsInteractable());
    EXPECT_EQ(Row(1).textNotTake->Text(), "Your company's level is too low");
    EXPECT_EQ(Row(2).textNotTake->Text(), "Your assets are too small");
    ExpectTidy("banks");

    Hub().myMoney = 0;
    game.RunSeconds(4.1);
    GameUI::UpdateMyMoney();
    EXPECT_FALSE(Row(0).btnTake->IsInteractable());
}

TEST_F(BanksPanelTest, ALoanIsTakenAndRepaid) {
    Hub().myMoney = 2'000'000;
    Offer(1'000'000);
    Open(MainPanel::Banks);
    driver::Click("Take the loan");
    EXPECT_TRUE(driver::Find("3,000,000.00$"));
    EXPECT_TRUE(driver::Find("No bank has an offer today."));

    // One instalment takes 20,833 off the debt and leaves 979,167. The balance is set afterwards,
    // to one dollar less than that.
    MyCompany::instance->CalculateCredits();
    Hub().myMoney = 979'166;
    driver::Click("My loans");
    EXPECT_EQ(Row(0).summ->Text(), "1,000,000.00$/979,167.00$");
    EXPECT_FALSE(Row(0).btnRepay->IsInteractable());

    Hub().myMoney += 1;
    // Leaving the page and coming back builds the row anew with the new balance.
    driver::Click("Offers");
    driver::Click("My loans");
    ExpectTidy("banks-loans");
    driver::Click("Repay");
    EXPECT_EQ(Hub().myMoney, 0);
    EXPECT_TRUE(driver::Find("You owe nothing."));
}

TEST_F(BanksPanelTest, ALoanThatRunsOutLeavesTheOpenPage) {
    MyCompany& company = *MyCompany::instance;
    Offer(1'000'000);
    Open(MainPanel::Banks);
    driver::Click("Take the loan");
    driver::Click("My loans");

    // With 16 left, the next instalment is larger than the debt and ends the loan.
    company.myCredits.at(0)->summ = 16;
    company.CalculateCredits();
    company.timerUpdateStat = 5;
    company.UpdateStat();
    EXPECT_TRUE(BanksPanel::instance->list.empty());
    EXPECT_TRUE(driver::Find("You owe nothing."));
}

TEST_F(BanksPanelTest, TheSecondClickOfADoubleClickTakesNothing) {
    const auto& loans = MyCompany::instance->myCredits;
    for (const Money sum : {1'000'000, 2'000'000, 3'000'000}) Offer(sum);
    Open(MainPanel::Banks);
    driver::Hover(*Row(0).btnTake);
    // The spot is remembered because the next offer moves up under it once the first is taken. The
    // second click would then hit a different loan; after half a second the same spot works again.
    const ui::Vec2 pointer = engine::Use<engine::Input>().MousePosition();
    const Money balance = Hub().myMoney;

    driver::ClickAt(pointer);
    driver::ClickAt(pointer);
    ASSERT_EQ(loans.size(), 1);
    EXPECT_EQ(loans.back()->startSumm, 1'000'000);
    EXPECT_EQ(Hub().myMoney, balance + 1'000'000);

    game.RunSeconds(0.5);
    driver::ClickAt(pointer);
    ASSERT_EQ(loans.size(), 2);
    EXPECT_EQ(loans.back()->startSumm, 2'000'000);
    EXPECT_EQ(Banks::instance->items.size(), 1);
}

}  // namespace
}  // namespace airline
