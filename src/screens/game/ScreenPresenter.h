/*
 * Declares the single component that stands behind two interfaces, one for the simulation and one
 * for the globe's controls, so that both reach the screens without including them.
 */
#pragma once

#include "engine/scene/Object.h"
#include "globe/Presenter.h"
#include "sim/Presenter.h"

namespace airline {

/// Brings what the rules and the globe's controls ask for to the right panel.
class ScreenPresenter : public engine::Component, public Presenter, public ControlsPresenter {
public:
    void UpdateMyMoney() override;
    void Post(const Notice& notice) override;
    void RefreshAirplanePanel(const AirplanePtr& airplane) override;
    void FullTerminal(City& city) override;
    void RemovePanelFullTerminal(City& city) override;
    void RouteDeleted() override;
    void CreateOpenCalculateUI() override;
    // Has to run as a routine. It handles five panels in turn and waits half a second on each, so
    // it takes at least 2.5 seconds.
    engine::Routine PrebuildLists() override;

    bool IsOpenAnyPanel() const override;
    bool IsPauseOpen() const override;
    bool IsTutorialOpen() const override;
    void PanelMessage(std::string_view text, bool localization) override;
    void ShowCreateRoad(std::string_view text) override;
    void OpenRoulete(std::string_view distance, City* from, City* to) override;
    void OpenSmallPanelCity(City* city) override;
    void OpenPanelCity(City& city) override;
    void CloseRoutes() override;
    void OpenPenalty(City& city) override;

private:
    // Registers the object with both interfaces; before this runs, their calls do not reach it.
    void Awake() override;
};

}  // namespace airline
