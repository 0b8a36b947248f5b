#pragma once

#include <functional>
#include <span>

#include "company/market/MarketData.h"
#include "engine/core/Signal.h"
#include "engine/scene/Object.h"
#include "sim/fleet/Airplane.h"

namespace airline {

/// The airplane market. It keeps the hub's offers fresh, lists what the makers build to order, and counts
/// down the builds and repairs of the player's fleet.
class ShopAirplines : public engine::Component, public MarketData {
public:
    enum Category { kUsed, kNew, kLeasing, kCategories };

    /// The id of the offer that the tutorial has the player buy, and that of all others.
    static constexpr int kTutorialOfferId = 1;
    static constexpr int kOfferId = 0;
    /// A type that was last built in this year can still be ordered.
    static constexpr int kCurrentModelYear = 2022;

    static inline engine::Handle<ShopAirplines> instance;

    explicit ShopAirplines(const MarketData& data) : MarketData(data) {}

    /// One offer for each current type, maker by maker. Ordering does not use it up.
    std::vector<AirplanePtr> airplanesManufacture;

    /// Above 0 when the last refresh found unseen offers: at all, used, new and for lease.
    int xx = 0;
    int x0 = 0;
    int x1 = 0;
    int x2 = 0;

    engine::Signal<> refreshed;
    engine::Signal<> manufacturersListed;
    /// Set by the screen. An airplane that is delivered in plain sight is not marked as new.
    std::function<bool()> isFleetListOpen;

    static Category CategoryOf(const Airplane& offer);

    /// One day's new offers.
    void GenerateAiplanes();
    void CreateItemsManufacture();
    /// An index, drawn in proportion to the weights.
    static int GetRandom(std::span<const float> items);

    /// For developers: offers the type at this index of the catalogue, and logs its figures.
    static void GenerateAirplane(int value, bool isNew);

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    AirplanePtr DrawOffer(int category) const;
    void CountAsUnseen(int category);
    void Trim() const;
    void Deliver(const AirplanePtr& airplane) const;
};

}  // namespace airline
