#pragma once

#include "screens/cities/CityItemUI.h"
#include "screens/filters/FilterContinent.h"
#include "screens/filters/FiltersAirplaneLevelUI.h"
#include "screens/filters/SearchPanel.h"

namespace airline {

class GameUI;
class LeftMessageItem;
struct ScreenLayers;

/// The list of all cities, by name. A row shows when it passes the continent, the search and the level
/// filter. The storm thread counts the terminals, on request.
class AllCities : public engine::Component {
public:
    static inline engine::Handle<AllCities> instance;

    ui::Ref<> panelCities, parentCitiesUIItem, loadingCities, rectMain, noteNoMatch;
    ui::Ref<ui::Button> btnClose;
    engine::Handle<FiltersAirplaneLevelUI> citiesLevelFilter;
    engine::Handle<FilterContinent> filterContinent;
    engine::Handle<SearchPanel> searchPanel;

    std::vector<engine::Handle<CityItemUI>> citiesItems;
    /// The notices of full terminals that are up.
    std::vector<engine::Handle<LeftMessageItem>> uIPanelInfoTerminalList;

    int citiescCntinentFilter = FilterContinent::kAll;
    std::string citiesNameSearch;
    /// Where the panel of a city that is opened from here leads back to.
    engine::Handle<City> currentCity;
    /// The list is being opened unseen, while the game loads.
    bool isStartOpen = false;
    /// A count of the terminals has been asked for and is not done yet.
    bool isThreadRuning = false;

    void OpenPanelCities();
    void ClosePanelCities() const { panelCities->Hide(); }

    void FilterCitiesInfo(int value, bool search);
    void SearchCitiesInfo(std::string value, bool filter);
    void UpdateLevelCities(const FiltersAirplaneLevelUI::Actives& objs) const;

    /// On the storm thread, too.
    void UpdTerminal();

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    engine::Routine _Open();
    engine::Routine _Terminal();
    void SortByName();
    void Refill();
    void ShowTerminals() const;

    /// The seconds since the rows were filled.
    float timerUpdate = 0;
    engine::RoutineHandle opening_;
};

void BuildAllCities(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
