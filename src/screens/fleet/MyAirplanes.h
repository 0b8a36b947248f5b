#pragma once

#include "screens/filters/FiltersAirplaneLevelUI.h"
#include "screens/filters/SearchPanel.h"
#include "screens/fleet/ItemUIAirplane.h"

namespace airline {

class GameUI;
struct ScreenLayers;

/// The list of the player's airplanes, with its search and its filters. Cards stay between openings. A
/// filter's button is dimmed while it is off.
class MyAirplanes : public engine::Component {
public:
    static inline engine::Handle<MyAirplanes> instance;

    ui::Ref<> panelMyAirplanes, parentMyAirplane, loadingMyAirplanes, rectMain;
    ui::Ref<> hintNoAirplanes, hintNoMatch;
    ui::Ref<ui::Button> btnClose;
    ui::Ref<ui::Button> myAirplanesFlyFilter, myAirplanesNeedRepaireFilter, myAirplanesMustRepaireFilter;
    engine::Handle<FiltersAirplaneLevelUI> myAirplanesLevelFilter;
    engine::Handle<SearchPanel> search;

    AirplaneCards itemsBtnAirplane;
    std::string valueSearchMyAirplanes;
    /// Raised, from any thread, when an airplane has left its route.
    bool takeOffRoadUpdateUIAirplane = false;
    /// Served that request: whoever else lists airplanes should look again.
    engine::Signal<> airplaneLeftRoute;

    void BtnMyAirplanes(bool value);
    void SearchMyAirplanes(std::string value);
    void UpdateLevelMyAirplanes(const FiltersAirplaneLevelUI::Actives& objs);

    void BtnFlyFilter();
    void BtnNeedRepaireFilter();
    void BtnMustRepaireFilter();

private:
    void Awake() override;
    void Update() override;

    engine::Routine _Open();
    std::vector<AirplanePtr> AirplanesWithoutCard() const;
    void DropCardsOfFormerAirplanes();
    void RestoreFilters();
    void Filter() { UpdateLevelMyAirplanes(myAirplanesLevelFilter->actives); }
    bool Passes(const Airplane& airplane, const FiltersAirplaneLevelUI::Actives& classes) const;

    engine::RoutineHandle opening_;
};

void BuildMyAirplanes(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
