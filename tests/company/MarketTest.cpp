/*
 * Checks the airplane market: the stock of offers, their prices, the makers' own list, and the
 * building and repair of owned airplanes. It uses the shipped airplanes and market settings, so
 * prices are compared with what each airplane's own formulas give and not with fixed sums. Most
 * tests call the daily generation directly and so need no game time, while the last one lets hours
 * pass to run the timers down.
 */
#include "company/CompanyTest.h"
#include "company/market/ShopAirplines.h"

namespace airline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Market : public CompanyTest {
protected:
    void SetUp() override {
        world.airplanes = WorldData::Shipped().airplanes;
        world.company.market = WorldData::Shipped().company.market;
        game.Start(world);
    }

    static ShopAirplines& Shop() { return *ShopAirplines::instance; }

    // Filters a copy, so the shop's list is untouched and its order is kept. The last element is
    // therefore the newest offer of the category.
    static std::vector<AirplanePtr> Offers(int category) {
        std::vector<AirplanePtr> offers = Hub().shopAirplanes;
        std::erase_if(offers,
                      [&](const auto& offer) { return ShopAirplines::CategoryOf(*offer) != category; });
        return offers;
    }
};

TEST_F(Market, IsStockedOnceWithTheTutorialsAirplaneAmongTheOffers) {
    const Airplane& third = *Hub().shopAirplanes.at(2);
    EXPECT_EQ(third.id, ShopAirplines::kTutorialOfferId);
    EXPECT_EQ(third.objID, Shop().initAirplanes.at(2));

    // Comparing the whole list as text shows that loading neither restocks the shop nor changes
    // any saved field of an offer.
    const std::string before = engine::ToJson(Hub().shopAirplanes);
    game.SaveAndReload();
    EXPECT_EQ(engine::ToJson(Hub().shopAirplanes), before);
}

TEST_F(Market, PricesEachCategoryByItsOwnRule) {
    // Enough days to fill each category to its limit. The assertion after it also keeps the loops
    // below from passing on empty lists.
    for (int day = 0; day < 300; ++day) Shop().GenerateAiplanes();
    for (const int category : {0, 1, 2}) ASSERT_EQ(std::ssize(Offers(category)), Shop().maxAirplanes);

    for (const AirplanePtr& offer : Offers(ShopAirplines::kUsed)) {
        const Money worth = offer->obj->CalculatePrice(offer->year);
        EXPECT_EQ(offer->cost % 1000, 0);
        // Used airplanes cost 85 to 100 percent of their worth, rounded to thousands. Rounding can
        // move a price by 500, and the other 10 covers fractions lost on the way.
        EXPECT_GE(offer->cost, worth * 85 / 100 - 510);
        EXPECT_LE(offer->cost, worth + 510);
    }
    for (const AirplanePtr& offer : Offers(ShopAirplines::kNew)) {
        EXPECT_GT(offer->year, 2000);
        EXPECT_EQ(offer->cost, offer->obj->CalculatePrice(offer->year));
    }
    for (const AirplanePtr& offer : Offers(ShopAirplines::kLeasing)) {
        const Money rate = offer->obj->CalculateLeasing(offer->year);
        EXPECT_EQ(offer->cost % 10, 0);
        // The same pattern for leasing: 90 to 115 percent of the rate, rounded to tens, so 5 for
        // the rounding and 1 for lost fractions.
        EXPECT_GE(offer->cost, rate * 90 / 100 - 6);
        EXPECT_LE(offer->cost, rate * 115 / 100 + 6);
        // Airplanes built up to 2000 need one company level less, but never less than 0.
        EXPECT_EQ(offer->levelLeasing, std::max(offer->obj->leasing.levelCompany - (offer->year <= 2000), 0));
    }
}

TEST_F(Market, AQuietDayStillTrimsAndCountsWhatIsUnseen) {
    for (const AirplanePtr& offer : Hub().shopAirplanes) offer->isShowNew = !offer->isLeasing;
    const AirplanePtr newestUsed = Offers(ShopAirplines::kUsed).back();
    // No new offer can appear now, so a change in the list comes from trimming alone, which must
    // keep the newest.
    Shop().chance = 0;
    Shop().maxAirplanes = 1;
    Shop().GenerateAiplanes();
    EXPECT_THAT(Offers(ShopAirplines::kUsed), ElementsAre(newestUsed));
    EXPECT_EQ(Shop().x0 + Shop().x1, 0);
    EXPECT_GT(Shop().x2, 0);
}

TEST_F(Market, DrawsClassesByTheirWeights) {
    // With no weight at all the draw falls back to the first index.
    EXPECT_EQ(ShopAirplines::GetRandom(std::array{0.0f, 0.0f, 0.0f}), 0);
    std::array<int, 4> drawn{};
    for (int i = 0; i < 4000; ++i) ++drawn.at(ShopAirplines::GetRandom(std::array{0.0f, 1.0f, 0.0f, 3.0f}));
    EXPECT_EQ(drawn[0] + drawn[2], 0);
    // Weight 1 out of 4 gives 1000 of 4000 draws. The standard deviation is about 27, so 100
    // leaves ample room.
    EXPECT_NEAR(drawn[1], 1000, 100);
}

TEST_F(Market, TheMakersPricesAreKeptUntilTheirRangeChanges) {
    // Looked up anew on each call, because a reload may replace the list.
    const auto first = [] { return Shop().airplanesManufacture.at(0); };
    const Money listPrice = first()->obj->CalculatePrice(2022);
    EXPECT_EQ(first()->cost, listPrice + listPrice / 5);
    EXPECT_EQ(std::ssize(Shop().airplanesManufacture),
              std::ranges::count(world.airplanes, 2022, &AirplanePlorvant::yearMax));

    // An impossible price serves as a mark: it survives a reload while the list is complete, and
    // is gone once a missing entry forces the list to be rebuilt.
    first()->cost = 1;
    game.SaveAndReload();
    EXPECT_EQ(first()->cost, 1);
    Shop().airplanesManufacture.pop_back();
    game.SaveAndReload();
    EXPECT_EQ(first()->cost, listPrice + listPrice / 5);
}

TEST_F(Market, BuildsAndRepairsEndOnGameTime) {
    const AirplanePtr ordered = TestGame::Own(0);
    ordered->isManufacture = ordered->isShowNew = true;
    ordered->timerManufacture = 2;
    const AirplanePtr broken = TestGame::Own(1);
    broken->repair = {.isBroken = true, .timerRepaire = 4, .rangeRepaireDefault = 6, .isRepairing = true};

    // Three hours outlast the build timer of 2 but not the repair timer of 4. Six hours outlast
    // both, and the notices must come in that order.
    game.RunHours(3);
    EXPECT_FALSE(ordered->isManufacture || ordered->isShowNew);
    EXPECT_TRUE(broken->repair.isBroken);

    game.RunHours(3);
    EXPECT_FALSE(broken->repair.isBroken || broken->repair.isRepairing);
    // The next breakdown is set from rangeRepaireDefault: 6 months of 31 days, in hours.
    EXPECT_EQ(broken->repair.timerToRepair, 4464);
    EXPECT_THAT(screen.notices, ElementsAre(HasSubstr(fmt::format("airplane_{}", ordered->id)),
                                            HasSubstr(fmt::format("airplane_{}", broken->id))));
}

}  // namespace
}  // namespace airline
