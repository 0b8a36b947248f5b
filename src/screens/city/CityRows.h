#pragma once

#include "screens/common/CityLine.h"

// The small rows that each lead to a city.
namespace airline {

/// One of a city's popular destinations, with its share of the passengers.
class CityPopularUI : public engine::Component, public CityLine {
public:
    ui::Ref<ui::Label> textPercent;
    engine::Handle<City> city;
    /// Where closing the destination's panel leads back to.
    engine::Handle<City> lastCity;

    static CityPopularUI& Create(engine::Object& parent);

    void Set(City& destination, float percent, City* from);
    void BtnOpen() const;
};

/// A city at the far end of a route.
class CityDirectionUI : public engine::Component, public CityLine {
public:
    engine::Handle<City> city;

    static CityDirectionUI& Create(engine::Object& parent);

    void Set(City& destination);
    void BtnOpen() const;
};

/// A message about a city, which can be dismissed or followed to the city's place on the globe.
class UIPanelInfo : public engine::Component {
public:
    ui::Ref<ui::Label> text;
    ui::Ref<ui::Image> image;
    engine::Handle<City> city;

    static UIPanelInfo& Create(engine::Object& parent);

    void Set(std::string message, City& subject);
    void Btn() const;
    void ShowCity() const;
};

}  // namespace airline
