/*
 * Gives the fleet, market and airplane tests a common start and short ways to offer, buy, place
 * and open an airplane. Offer() puts one on the market, Own() buys it without the screen, and
 * OwnOnRoute() also sends it between two cities. OpenFromList() goes through the real list and
 * needs a card for the airplane, which the list makes when it is filled.
 */
#pragma once

#include "app/save/PlayerSave.h"
#include "app/text/StringExtensions.h"
#include "company/market/Deals.h"
#include "engine/io/Text.h"
#include "globe/routes/RaycastCamera.h"
#include "screens/airplane/AirplanePanel.h"
#include "screens/fleet/MyAirplanes.h"
#include "screens/market/MarketPanel.h"
#include "support/game/GameScreenTest.h"

namespace airline {

/// A new game with an empty market and a running calendar.
class FleetScreenTest : public GameScreenTest {
protected:
    static constexpr int kTurboprop = 1042;
    static constexpr int kRegionalJet = 2072;
    static constexpr Money kPrice = 1'000'000;
    static constexpr Money kRepairPrice = 50'000;

    void SetUp() override {
        GameScreenTest::SetUp();
        // The market is emptied so that every offer in it comes from the test, and the money
        // covers ten purchases at kPrice.
        TimeController::instance->speed = 1;
        Hub().shopAirplanes.clear();
        Hub().myMoney = 10 * kPrice;
    }

    static AirplanePtr Offer(int typeId = kTurboprop) {
        // A copy of the shared pointer: the market and the test hold the same airplane, so later
        // changes by the test reach the offer.
        auto offer = Hub().shopAirplanes.emplace_back(std::make_shared<Airplane>());
        // Must come before the values below, which are read from the type. The id has to be one
        // the hub knows.
        offer->obj = Hub().GetAirplaneObj(typeId);
        offer->objID = typeId;
        offer->year = offer->obj->yearMax;
        offer->cost = kPrice;
        offer->costFly = offer->obj->costFly;
        offer->costService = offer->obj->CalculateServiceCost(offer->year);
        offer->timeService = offer->obj->timeToService;
        offer->repair.rangeRepaireDefault = 36;
        offer->repair.costRepaireDefault = kRepairPrice;
        offer->isUsed = true;
        return offer;
    }

    static AirplanePtr Own(int typeId = kTurboprop) { return deal::Buy(Offer(typeId)); }

    static AirplanePtr OwnOnRoute() {
        AirplanePtr airplane = Own();
        // EXPECT and not ASSERT, because an ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(RaycastCamera::instance->PlaceRoute(airplane, CityOf("RIX"), CityOf("VNO")));
        return airplane;
    }

    static AirplanePanel& Panel() { return *AirplanePanel::instance; }
    static MyAirplanes& Fleet() { return *MyAirplanes::instance; }

    static ItemUIAirplane& CardOf(const AirplanePtr& airplane) {
        const AirplaneCards& cards = Fleet().itemsBtnAirplane;
        const auto card = std::ranges::find(cards, airplane, [](const auto& each) { return each->airplane; });
        // Without a matching card the index equals the size, and at() throws instead of reading
        // past the end.
        return *cards.at(card - cards.begin());
    }

    static void OpenFromList(const AirplanePtr& airplane) {
        // Clicks the button only when the list is closed, so an open list is used as it stands.
        if (!Fleet().panelMyAirplanes->IsShown()) driver::Click("My airplanes");
        driver::Click(*CardOf(airplane).btn);
    }
};

}  // namespace airline
