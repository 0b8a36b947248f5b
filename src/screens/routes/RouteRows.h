#pragma once

#include "screens/airplane/AirportPair.h"
#include "sim/fleet/Airplane.h"

namespace airline {

class BtnChartPopup;
class LineRoad;

/// A row of the list of routes.
class RouteItemUI : public engine::Component {
public:
    engine::Handle<LineRoad> road;
    AirportPair cities;
    ui::Ref<ui::Label> textNames, textStat, textAirplanes;
    ui::Ref<> arrowUp, arrowDown, supportRoute;
    engine::Handle<BtnChartPopup> btnChartPopup;

    static RouteItemUI& Create(engine::Object& parent);
    /// The captions of the rows' columns.
    static ui::Node Captions();

    /// The end of the route that answers to `search` is named first.
    void Set(LineRoad& route, std::string_view search);
    bool HasAirplaneLevel(int level) const;
    void BtnOpen() const;
    static void GetLevelAirplane() {}

private:
    /// The classes of the route's airplanes, as of the last Set.
    std::vector<int> classes_;
};

/// One airplane in the details of a route.
class RoadAirplaneItemUI : public engine::Component {
public:
    AirplanePtr airplane;
    ui::Ref<ui::Image> picture;
    ui::Ref<ui::Label> textName, textProfit, textPassangers;
    ui::Ref<> iconNeedRepaire;

    static RoadAirplaneItemUI& Create(engine::Object& parent);

    void Set(AirplanePtr shown);
    void BtnOpen() const;
};

/// The profit so far and that of the last seven days; for leased airplanes, also what their rates leave of
/// the latter.
std::string ProfitLine(Money total, Money week, std::optional<Money> weekAfterLeasing = {});
std::string RouteNames(const City& first, const City& second);

}  // namespace airline
