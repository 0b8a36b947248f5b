/*
 * Buys, leases and orders airplanes on the tabs of the market, and checks the terms shown, the
 * money, the layout of the cards and the marks for unseen offers. Offers are made by the shared
 * fixture and then adjusted to suit a tab: used, new or leasing. The manufacturers' tab uses an
 * entry of the shop itself. After a deal the tests look at the new airplane in the hub and open it
 * from the fleet list.
 */
#include "company/books/MyCompany.h"
#include "company/market/ShopAirplines.h"
#include "engine/platform/Screen.h"
#include "screens/fleet/FleetScreenTest.h"

namespace airline {
namespace {

using MarketScreen = FleetScreenTest;

TEST_F(MarketScreen, SellsAnOfferOnceTheMoneyIsThere) {
    const AirplanePtr offer = Offer();
    // An offer that isn't used belongs on another tab, so its name must be missing from the one
    // that opens first.
    Offer(kRegionalJet)->isUsed = false;
    // One short of the price, so the first click on "Buy" must do nothing.
    Hub().myMoney = kPrice - 1;
    driver::Click("Market");
    EXPECT_FALSE(driver::Shows(Hub().GetAirplaneObj(kRegionalJet)->nameAirplane));
    driver::Click(offer->obj->nameAirplane);
    EXPECT_TRUE(driver::Shows("Not enough money"));
    ExpectTidy("market-used");
    driver::Click("Buy");
    EXPECT_TRUE(Hub().myAirplanes.empty());

    Hub().myMoney = kPrice;
    driver::Click("Buy");
    ASSERT_EQ(Hub().myAirplanes.size(), 1);
    // The fixture's 36 months until a repair, counted in hours.
    EXPECT_EQ(Hub().myAirplanes[0]->repair.timerToRepair, 36 * kHoursPerMonth);
    EXPECT_EQ(Hub().myMoney, 0);
    EXPECT_EQ(MyCompany::instance->GetDayValues().buyAirplane, kPrice);
    EXPECT_FALSE(Panel().panelAirplane->IsShown());
    EXPECT_TRUE(driver::Shows("No offers here today"));
}

// The cost of a leased airplane is a weekly rate. Neither taking it nor giving it back moves the
// balance.
TEST_F(MarketScreen, LeasesFromTheRequiredLevelOnAndTakesTheAirplaneBackForNothing) {
    const AirplanePtr offer = Offer();
    offer->isUsed = false;
    offer->isLeasing = true;
    offer->levelLeasing = 1;
    offer->cost = 20'000;
    const Money money = Hub().myMoney;
    driver::Click("Market");
    driver::Click("Leasing");
    driver::Click(offer->obj->nameAirplane);
    EXPECT_TRUE(driver::Shows("20,000.00$ a week"));
    EXPECT_TRUE(driver::Shows("Needs company level 1"));
    EXPECT_FALSE(driver::Find("Buy"));
    ExpectTidy("market-leasing");
    driver::Click("Lease");
    EXPECT_TRUE(Hub().myAirplanes.empty());

    // Lowers the offer's level rather than raising the company's, which lets the same button
    // succeed.
    offer->levelLeasing = 0;
    driver::Click("Lease");
    OpenFromList(Hub().myAirplanes.at(0));
    EXPECT_FALSE(driver::Find("Sell"));
    driver::Click("Return");
    EXPECT_TRUE(Hub().myAirplanes.empty());
    EXPECT_EQ(Hub().myMoney, money);
}

// An order waits for those before it: with 5 months to build one, the first would take 5 and the
// second 10.
TEST_F(MarketScreen, EachOpenOrderDelaysTheNextAndNoneCanBeUsedBeforeDelivery) {
    Hub().myMoney = 1'000'000'000;
    Hub().percentManufactureIndex = 100;
    const AirplanePtr offer = ShopAirplines::instance->airplanesManufacture.at(0);
    const int months = static_cast<int>(offer->obj->monthManufacture);
    driver::Click("Market");
    driver::Click("Manufacturers");
    // The offer stays on the tab after it is ordered, so the loop can order it twice.
    for (const int expected : {months, 2 * months}) {
        driver::Click(offer->obj->nameAirplane);
        EXPECT_TRUE(driver::Find(fmt::format("{} months", expected)));
        ExpectTidy("market-manufacturers");
        driver::Click("Order");
        EXPECT_EQ(Hub().myAirplanes.back()->defaultManufacture, expected * kHoursPerMonth);
    }
    EXPECT_EQ(Hub().myMoney, 1'000'000'000 - 2 * offer->cost);

    const AirplanePtr ordered = Hub().myAirplanes.at(0);
    OpenFromList(ordered);
    // A click on the card of an undelivered airplane opens nothing. The call below opens the panel
    // all the same, and it must then offer no deals.
    EXPECT_FALSE(Panel().panelAirplane->IsShown());
    GameUI::instance->OpenPanelAirplane(ordered, false);
    EXPECT_FALSE(driver::Find("Sell") || driver::Find("Draw a route"));

    // Ends the wait at once; the card and the open panel pick up the delivery within a few frames.
    ordered->timerManufacture = 0;
    game.RunFrames(3);
    EXPECT_FALSE(CardOf(ordered).imageManufacture->IsShown());
    EXPECT_TRUE(driver::Find("Draw a route"));
}

TEST_F(MarketScreen, KeepsEveryCardInPlaceWhileAnOfferIsOpenedBoughtAndClosed) {
    constexpr int kOffers = 8;
    for (int i = 0; i < kOffers; ++i) Offer();
    // Refers to the panel's own list, so it follows every card that comes or goes.
    const AirplaneCards& cards = MarketPanel::instance->items[MarketPanel::kUsed];
    const auto places = [&] {
        // Cards get their places when a frame is laid out, so positions are read after two.
        game.RunFrames(2);
        std::vector<std::pair<float, float>> corners;
        for (const auto& card : cards) {
            const engine::Rect rect = card->btn->CanvasRect();
            corners.emplace_back(rect.min.x, rect.min.y);
        }
        return corners;
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}}) {
        engine::Use<engine::Screen>().SetSize(width, height);
        driver::Click("Market");
        const auto closed = places();
        ASSERT_EQ(closed.size(), kOffers);
        // Some cards stand below others, so a change of columns would move them.
        ASSERT_NE(closed.front().second, closed.back().second);

        driver::Click(*cards.back()->btn);
        ASSERT_TRUE(Panel().panelAirplane->IsShown());
        EXPECT_EQ(places(), closed) << width;
        // The last card has to stay visible beside the panel that it opened.
        EXPECT_FALSE(cards.back()->btn->CanvasRect().Overlaps(Panel().panelAirplane->CanvasRect())) << width;
        driver::Click(*Panel().btnAirplaneClose);
        EXPECT_EQ(places(), closed) << width;

        // The purchase takes the last card away; those before it stay where the pointer left them.
        driver::Click(*cards.back()->btn);
        driver::Click("Buy");
        ASSERT_FALSE(Panel().panelAirplane->IsShown());
        auto bought = closed;
        bought.pop_back();
        EXPECT_EQ(places(), bought) << width;
        // Replaces the one sold, so that the next size also starts with eight cards.
        Offer();
        GameUI::instance->ClearScreen();
    }
    engine::Use<engine::Screen>().SetSize(1280, 720);
}

// A tab's mark goes when that tab is opened, and the mark on the main screen goes when no tab has
// one left.
TEST_F(MarketScreen, MarksTheTabsThatHaveUnseenOffers) {
    ShopAirplines::instance->chance = 0;
    Offer();
    Offer()->isUsed = false;
    ShopAirplines::instance->GenerateAiplanes();
    const MarketPanel& market = *MarketPanel::instance;
    driver::Click("Market");
    // The used tab is the one that opens, so its own mark is gone, but the card keeps its badge
    // during this first look.
    EXPECT_TRUE(market.items[MarketPanel::kUsed].at(0)->badge->IsShown());
    EXPECT_FALSE(market.badgeNewAirplane[MarketPanel::kUsed]->IsShown());
    EXPECT_TRUE(market.badgeNewAirplane[MarketPanel::kNew]->IsShown());
    EXPECT_TRUE(GameUI::instance->badgeNewAirplanes->IsShown());

    driver::Click(*market.btns[MarketPanel::kNew]);
    EXPECT_FALSE(GameUI::instance->badgeNewAirplanes->IsShown());
    // On the second visit the offer counts as seen and its badge is gone.
    driver::Click("Used");
    EXPECT_FALSE(market.items[MarketPanel::kUsed].at(0)->badge->IsShown());

    // Hides the class of the only used offer, so the note must blame the filter and not an empty
    // market. The choice is saved for the player.
    driver::Click(*market.myAirplanesLevelFilter->toggles.at(0));
    EXPECT_TRUE(driver::Shows("The class filter hides every offer"));
    EXPECT_EQ(PlayerSave::GetInt("game_filter_ShopAirplanes_0"), 1);
}

}  // namespace
}  // namespace airline
