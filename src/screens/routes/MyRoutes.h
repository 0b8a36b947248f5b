#pragma once

#include "screens/filters/FilterContinent.h"
#include "screens/filters/FiltersAirplaneLevelUI.h"
#include "screens/filters/SearchPanel.h"
#include "screens/routes/RouteRows.h"

namespace airline {

class GameUI;
struct ScreenLayers;

/// The list of the player's routes, and the details of one. Two passes decide which rows show, that of the
/// search and the classes and that of the continent, and the one that ran last holds.
class MyRoutes : public engine::Component {
public:
    static inline engine::Handle<MyRoutes> instance;

    ui::Ref<> panel, parent, loading, rectMain, noteNoRoutes, noteNoMatch;
    ui::Ref<ui::Button> btnClose;
    ui::Ref<ui::Slider> sliderRoute;
    engine::Handle<airline::FilterContinent> filterContinent;
    engine::Handle<SearchPanel> searchPanel;
    engine::Handle<FiltersAirplaneLevelUI> filterAirplaneLevelUI;
    std::vector<engine::Handle<RouteItemUI>> listItems;

    int currentContinentFilter = airline::FilterContinent::kAll;
    std::string searchLast;
    /// By class: whether its routes are shown.
    FiltersAirplaneLevelUI::Actives objs;

    ui::Ref<> panelInfo, parentInfo;
    ui::Ref<ui::Button> btnCloseInfo;
    AirportPair cities;
    ui::Ref<ui::Label> textNames, textProfit;
    std::vector<engine::Handle<RoadAirplaneItemUI>> listItemsInfo;
    engine::Handle<LineRoad> roadMoreInfo;

    void Open();
    /// With this airport code as the search.
    void Open(const std::string& code);
    void BtnClose() const;

    /// Moves the list to just above another panel, until Close puts it back in its place. Neither shows or
    /// hides it.
    void LayOver(const ui::Element& other) const;
    void Close() const;
    bool IsLaidOver() const { return panel->Owner().Parent() != startParent_.Get(); }

    void OpenInfo(LineRoad& road);
    void CloseInfo();
    /// To be called when a route, or an airplane of one, may be gone.
    void UpdateInfo();

    void UpdateSearch(std::string value, bool isFilter);
    void FilterContinent(int value, bool search);
    void FilterAirplaneLevel(const FiltersAirplaneLevelUI::Actives& actives, bool seacrh);
    void BtnClearSearch() const { searchPanel->field->SetText(""); }

    static void SliderRoute(const ui::Slider& slider);
    static float currentAlphaRoute();

private:
    void Awake() override;
    void Start() override;

    engine::Routine _Open();
    engine::Routine _Refresh();
    engine::Routine _RefreshInfo();
    std::vector<engine::Handle<LineRoad>> RoadsWithoutRow() const;
    void DropRowsOfFormerRoutes();
    bool PassesSearch(const RouteItemUI& row) const;
    void ShowRows(const std::function<bool(const RouteItemUI&)>& passes);
    void ShowInfo();

    engine::Handle<engine::Object> startParent_;
    int startSibling = 0;
    engine::RoutineHandle opening_, refresh_, refreshInfo_;
};

void BuildMyRoutes(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
