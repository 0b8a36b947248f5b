#pragma once

#include "screens/game/ScreenLayers.h"

namespace airline {

class CalculateRoadUI;
class City;
class GameUI;

namespace ObjectInScene {
class Airplane;
}

/// Looks at what the pointer is on, shows its card and opens its panel on a click. It also has the other
/// things that come and go around the pointer: the tooltip, the tape's read-out, and the banner of route
/// mode.
class HoverCards : public engine::Component {
public:
    /// One direction on the measuring tape's read-out.
    struct Direction {
        ui::Ref<ui::Label> codes, passengers;
    };

    ui::Ref<> panelSmallCity;
    ui::Ref<ui::Label> textSmallPanelCity, textSmallNameCountry, textSmallPanelAirport,
        textSmallPanelAirportCode;
    ui::Ref<ui::Image> imgFlagSmall;
    ui::Ref<> panelSmallAirplane;
    ui::Ref<ui::Label> textSmallPanelAirplane, textSmallAirplaneRoad, textSmallAirplaneRoad2;
    ui::Ref<> panelMessage;
    ui::Ref<ui::Label> textpanelMessage;
    ui::Ref<> panelChooseRoad;
    ui::Ref<ui::Label> textMessageChooseRoad;
    ui::Ref<ui::Button> btnCloseChooseRoad;
    ui::Ref<> panelRoulete;
    ui::Ref<ui::Label> textRouleteDistance;
    std::array<Direction, 2> rouleteDirections;
    /// Holds the calculation badges.
    ui::Ref<> parentLeftTopUI;

    void OpenSmallPanelCity(City* city);
    void OpenSmallPanelAirplane(const ObjectInScene::Airplane* air) const;
    void PanelMessage(std::string_view text, bool localization) const;
    void PanelMessage(std::string text, bool localization, float timer);
    void OpenRoulete(std::string_view distance, const City* city, const City* city2);
    void ShowCreateRoad(std::string_view value) const;
    void CreateOpenCalculateUI();
    void DestroyCalculateRoad();

private:
    void Update() override;
    void HideCards();
    void PointAtCity(City& city);
    void PointAtAirplane(ObjectInScene::Airplane& air) const;
    void ShowHand(bool shown);

    std::vector<engine::Handle<CalculateRoadUI>> itemsCalculate;
    /// The city whose card was the last to make a sound.
    engine::Handle<City> cityPanelSound;
    int frameUpdateNumberPassengers = 0;
    /// The cards belong to the globe now, and not to a row of some panel.
    bool isOverGlobe_ = false;
    bool showsHand_ = false;
};

void BuildHoverCards(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
