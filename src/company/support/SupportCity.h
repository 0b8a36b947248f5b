#pragma once

#include "engine/scene/Object.h"
#include "sim/Units.h"

namespace airline {

class City;

/// Draws up a city's support contract: money now, against the promise to keep a route to one partner for
/// some months. A city signs once in a game; it counts the term down and charges a breach itself.
class SupportCity : public engine::Component {
public:
    static constexpr int kOptions = 5;

    static inline engine::Handle<SupportCity> instance;

    /// The contract as it stands.
    engine::Handle<City> city;
    int index = 0;
    Money sum = 0;
    int months = 0;
    /// The partner; -1 for none.
    int cityId = -1;

    /// Starts with the smallest sum, and the first city that a route leads to.
    void BeginOffer(City& offering);
    Money SumOf(int option) const;
    /// A larger sum binds for longer.
    void ChooseSum(int option);

    /// The city has never signed, and a route leads to the partner.
    bool CanSign() const;
    /// Does nothing unless CanSign.
    void TakeSupport();

private:
    void Awake() override { instance = this; }
};

}  // namespace airline
