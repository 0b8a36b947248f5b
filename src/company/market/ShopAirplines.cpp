/*
 * Fills the market with randomly drawn offers and lists the types that can be ordered from their
 * makers. A new game is stocked once, with fixed types and then several days of draws; after that
 * a call to GenerateAiplanes adds a day's offers, recounts the unseen ones, trims the surplus and
 * signals the refresh. An offer is built in layers: MakeOffer fills in the book figures, and the
 * used and leasing variants replace the price and set their flags. Offers point into the hub's
 * catalogue, so its entries must stay where they are.
 */
#include "company/market/ShopAirplines.h"

#include <numeric>

#include "app/Utils.h"
#include "app/save/PlayerSave.h"
#include "app/text/StringExtensions.h"
#include "engine/math/Checked.h"
#include "engine/math/Random.h"
#include "sim/GameController.h"

namespace airline {
namespace {

constexpr auto kStockedKey = "_init_airplanes";
constexpr int kMostAttemptsPerDay = 2;
constexpr int kTutorialOfferIndex = 2;

/// How far a price may stray from the book value, in percent, and what it is rounded to.
struct Haggling {
    float below = 0;
    float above = 0;
    int step = 1;

    // The limits are percentages of the book value. A used airplane worth 1,000,000 is drawn
    // between 850,000 and 1,000,000 and rounded in steps of 1,000; a leasing rate of 1,000 lies
    // between 900 and 1,150, in steps of 10.
    Money Draw(Money bookValue) const {
        const auto value = static_cast<float>(bookValue);
        const float drawn = engine::Random::Range(value - value * below / 100, value + value * above / 100);
        return StringExtensions::Round(engine::Truncate<Money>(drawn), step);
    }
};

constexpr Haggling kUsedPrice{.below = 15, .above = 0, .step = 1000};
constexpr Haggling kLeasingRate{.below = 10, .above = 15, .step = 10};

// Compares with a whole number drawn from 0 up to 100. At 0 percent it never happens, as no draw
// is below 0.
bool Happens(float percent) {
    return percent > static_cast<float>(engine::Random::Range(0, 100));
}

// The upper bound of the draw is excluded, hence the + 1 that lets the last year of building come
// up.
int DrawYear(const AirplanePlorvant& type) {
    return engine::Random::Range(type.yearMin, type.yearMax + 1);
}

/// Null when the catalogue has none of that class.
const AirplanePlorvant* DrawType(int airplaneClass) {
    std::vector<const AirplanePlorvant*> types;
    for (const AirplanePlorvant& type : Hub().airplanes) {
        if (type.classFlight == airplaneClass) types.push_back(&type);
    }
    return types.empty() ? nullptr : engine::Random::Pick(types);
}

/// At its book value.
AirplanePtr MakeOffer(const AirplanePlorvant& type, int year) {
    // The type is kept by address, so callers have to pass an entry of the catalogue, not a
    // temporary copy.
    auto offer = std::make_shared<Airplane>();
    offer->obj = &type;
    offer->objID = type.id;
    offer->year = year;
    offer->cost = type.CalculatePrice(year);
    offer->costService = type.CalculateServiceCost(year);
    offer->timeService = type.CalculateServiceTime(year);
    offer->costFly = type.CalculateCostFly(year);
    offer->repair.costRepaireDefault = type.CalculatePriceRepaire(year);
    offer->repair.rangeRepaireDefault = AirplanePlorvant::CalculateTimeRepaire(year);
    return offer;
}

AirplanePtr MakeUsedOffer(const AirplanePlorvant& type, int year) {
    AirplanePtr offer = MakeOffer(type, year);
    offer->cost = kUsedPrice.Draw(offer->cost);
    offer->isUsed = true;
    return offer;
}

AirplanePtr MakeLeasingOffer(const AirplanePlorvant& type, int year, bool isRecent) {
    AirplanePtr offer = MakeOffer(type, year);
    offer->cost = kLeasingRate.Draw(type.CalculateLeasing(year));
    offer->isLeasing = true;
    // An older airplane can be leased one level earlier: a type of level 3 asks for 3 when recent
    // and 2 otherwise. Level 0 is the floor.
    offer->levelLeasing = isRecent ? type.leasing.levelCompany : std::max(type.leasing.levelCompany - 1, 0);
    return offer;
}

}  // namespace

ShopAirplines::Category ShopAirplines::CategoryOf(const Airplane& offer) {
    if (offer.isUsed) return kUsed;
    return offer.isLeasing ? kLeasing : kNew;
}

void ShopAirplines::Start() {
    // The mark is kept under the game's own key, so a continued game is not stocked a second time.
    if (PlayerSave::GetInt(Utils::GameKey(kStockedKey)) != 0) return;
    for (int i = 0; i < engine::Count(initAirplanes); ++i) {
        const AirplanePlorvant* type = Hub().GetAirplaneObj(initAirplanes.at(i));
        if (!type) continue;
        const AirplanePtr& offer = Hub().shopAirplanes.emplace_back(MakeUsedOffer(*type, DrawYear(*type)));
        // The index is the place in initAirplanes, not in the market, so a type that is skipped
        // above does not shift the tutorial's offer.
        if (i == kTutorialOfferIndex) offer->id = kTutorialOfferId;
    }
    for (int day = 0; day < maxInit; ++day) GenerateAiplanes();
    PlayerSave::SetInt(Utils::GameKey(kStockedKey), 1);
}

void ShopAirplines::GenerateAiplanes() {
    xx = x0 = x1 = x2 = 0;
    // One draw decides for the whole day. The smaller count keeps surplus entries in the data from
    // going past the three categories.
    const int categories = Happens(chance) ? std::min<int>(engine::Count(chanceTypes), kCategories) : 0;
    for (int category = 0; category < categories; ++category) {
        // The limit is drawn anew before each attempt. With 0, 1 and 2 equally likely, a first
        // attempt comes two times in three, a second follows it one time in three, and a third
        // never.
        for (int attempt = 0; attempt < engine::Random::Range(0, kMostAttemptsPerDay + 1); ++attempt) {
            if (AirplanePtr offer = DrawOffer(category)) {
                Hub().shopAirplanes.push_back(std::move(offer));
                CountAsUnseen(category);
            }
        }
    }
    for (const AirplanePtr& offer : Hub().shopAirplanes) {
        if (!offer->isShowNew) CountAsUnseen(CategoryOf(*offer));
    }
    Trim();
    refreshed.Emit();
}

AirplanePtr ShopAirplines::DrawOffer(int category) const {
    const ChanceType& odds = chanceTypes.at(category);
    if (!Happens(odds.chance)) return nullptr;
    const AirplanePlorvant* type = DrawType(GetRandom(odds.chanceTypesPerLevel));
    if (!type) return nullptr;

    const int year = DrawYear(*type);
    const bool isRecent = year > newAirplaneFromYear;
    if (category == kLeasing) return MakeLeasingOffer(*type, year, isRecent);
    // A type last built by the limit year can never be new. For other types an early year turns
    // the draw into a used offer: with a limit of 2000, a type built from 1995 to 2010 gives a new
    // one for 2005 and a used one for 1998.
    if (category == kNew && type->yearMax <= newAirplaneFromYear) return nullptr;
    return category == kNew && isRecent ? MakeOffer(*type, year) : MakeUsedOffer(*type, year);
}

void ShopAirplines::CountAsUnseen(int category) {
    ++xx;
    ++*std::array{&x0, &x1, &x2}.at(category);
}

// Works in two passes: it counts the offers of each category, then counts down while erasing. With
// four used offers and a maximum of 2, the tests are 4 > 2 and 3 > 2, which erase, then 2 > 2 and
// 1 > 2, which keep. The counts are captured by reference because they have to carry over from one
// offer to the next.
void ShopAirplines::Trim() const {
    std::array<int, kCategories> left{};
    for (const AirplanePtr& offer : Hub().shopAirplanes) ++left.at(CategoryOf(*offer));
    // The oldest come first, and go until few enough are left.
    std::erase_if(Hub().shopAirplanes,
                  [&](const AirplanePtr& offer) { return left.at(CategoryOf(*offer))-- > maxAirplanes; });
}

// Walks down from the last weight, each owning the band just below the running total. For weights
// 50, 30 and 20, a draw of 60 misses the band from 80 to 100 and hits the one from 50 to 80, which
// gives index 1. A weight of 0 has an empty band and is never hit. Index 0 is the fallback when no
// band matches, as when all weights are 0.
int ShopAirplines::GetRandom(std::span<const float> items) {
    float total = std::accumulate(items.begin(), items.end(), 0.0f);
    const float drawn = engine::Random::Range(0.0f, total);
    for (int index = engine::Count(items) - 1; index >= 0; --index) {
        if (drawn < total && drawn >= total - items[index]) return index;
        total -= items[index];
    }
    return 0;
}

void ShopAirplines::CreateItemsManufacture() {
    engine::OrderedMap<std::string, std::vector<const AirplanePlorvant*>> byMaker;
    std::size_t currentTypes = 0;
    for (const AirplanePlorvant& type : Hub().airplanes) {
        if (type.yearMax != kCurrentModelYear) continue;
        byMaker[type.nameManufacture].push_back(&type);
        ++currentTypes;
    }

    // The list is rebuilt only when its length differs from the number of current types, so a
    // repeated call keeps the same offer records. The signal goes out either way.
    if (airplanesManufacture.size() != currentTypes) {
        airplanesManufacture.clear();
        for (const auto& [maker, types] : byMaker) {
            for (const AirplanePlorvant* type : types) {
                Airplane& offer = *airplanesManufacture.emplace_back(MakeOffer(*type, type->yearMax));
                // Multiplies before dividing, as 20 / 100 would be 0 in whole numbers. A cost of
                // 1,000,000 gains 200,000.
                engine::AddTo(offer.cost, engine::Multiply(offer.cost, percentToAddPrice) / 100);
                offer.isShowNew = true;
                offer.isManufacture = true;
            }
        }
    }
    manufacturersListed.Emit();
}

void ShopAirplines::GenerateAirplane(int value, bool isNew) {
    // An index outside the catalogue is ignored.
    if (value < 0 || value >= engine::Count(Hub().airplanes)) return;
    const AirplanePlorvant& type = Hub().airplanes.at(value);
    Airplane& offer = *Hub().shopAirplanes.emplace_back(MakeUsedOffer(type, DrawYear(type)));
    offer.isUsed = !isNew;
    engine::log::Info("name: {}, year: {}, costLeasing: {}, costFly: {}, costService: {}, timeService: {}",
                      type.nameAirplane, offer.year, type.CalculateLeasing(offer.year), offer.costFly,
                      offer.costService, offer.timeService);
}

}  // namespace airline
