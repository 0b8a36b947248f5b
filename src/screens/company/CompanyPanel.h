#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"

namespace airline {

class ChalengesPanel;
class GameUI;
struct ScreenLayers;

/// The company's report, with its chart and the tab of the challenges.
class CompanyPanel : public engine::Component {
public:
    /// The airplanes of one class: their share of the fleet, and their number and profit.
    struct AirplaneStat {
        ui::Ref<ui::Image> img;
        ui::Ref<ui::Label> label;
    };

    static constexpr auto kRevenueLine = "revenue";
    static constexpr auto kFlightCostLine = "fly";
    static constexpr auto kTrafficLine = "traffic";

    static inline engine::Handle<CompanyPanel> instance;

    ui::Ref<> panel, panelMain, panelChalenges;
    ui::Ref<ui::Button> btnMain, btnChalenges, btnCloseCompany;
    engine::Handle<ChalengesPanel> chalenges;

    ui::Ref<ui::Label> balance, level, airplanesOwn, airplanesLeasing, roads, passangersTraffic, actives;
    ui::Ref<ui::Label> revenue, personals, fly, leasing, credits, buyAirplanes, investment, lawyer, repair;
    ui::Ref<ui::Label> profit, textRaiting;
    ui::Ref<ui::Image> imgToNextLevel, imgToNextLevelAssets, imgRaiting;
    ui::Ref<> arrowUp, arrowDown;
    std::vector<AirplaneStat> ownStats, leasingStats;

    ui::Ref<ui::LineGraph> graphRevenue;
    ui::Ref<> noteNoChart;
    /// The line whose point is under the pointer.
    std::string namePointHover;

    // The report's blocks, for the tutorial to point at and for the last screen to take over.
    ui::Ref<> cardBalance, levelBars, cardTotals, cardAccounts, costLines, bandProfit, cardChart, cardsFleet;

    void Open();
    void Close() const { panel->Hide(); }
    void OpenMain() const;
    void OpenChalenges() const;
    /// Writes the present figures into the whole report.
    void Fill() const;
    void ArrowUpdate() const;
    void OnPointOnGraph(const std::string& category, int index);
    static void OffPointOnGraph();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowTab(bool ofChallenges) const;
    void FillAccounts() const;
    void FillChart() const;
    void UpdateRaiting() const;
};

void BuildCompany(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
