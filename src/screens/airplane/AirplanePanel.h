#pragma once

#include "screens/airplane/AirplaneFacts.h"
#include "screens/airplane/CurrentFlight.h"
#include "screens/airplane/HistoryItemUI.h"
#include "screens/tickets/TicketPanel.h"

namespace airline {

class GameUI;
struct ScreenLayers;

/// Shows GameUI::currentAirplane, an offer or an airplane of the fleet, with the deals that are open to the
/// player. The ticket prices, the chart and the history are sheets that take its place.
class AirplanePanel : public engine::Component {
public:
    static inline engine::Handle<AirplanePanel> instance;
    static constexpr float kWidth = 388;

    ui::Ref<> panelAirplane, page, panelChartAirplane, panelHistoryAirplane;
    ui::Ref<ui::ScrollView> scroll;
    AirplaneFacts facts;
    CurrentFlight flight;
    engine::Handle<TicketPanel> tickets;

    ui::Ref<ui::Image> imageAirplane;
    ui::Ref<> iconNeedRepaire, iconMustRepaire, iconInRepair, iconInBuild;
    /// The time that is left until the next repair, and the block around that bar.
    ui::Ref<ui::Image> imgAirplaneRepaire;
    ui::Ref<> repairBlock;

    ui::Ref<ui::Label> textAirplaneCost, textTimeManufacture, textCostRepaire, textAirplaneRepaire;
    ui::Ref<ui::Label> messageNotEnoughtMoney;
    ui::Ref<> captionPrice, captionWorth, captionLease, textWaitingTakeOff, repairNotEnoughtMoney;
    ui::Ref<> ownerDeals;

    ui::Ref<ui::Button> btnAirplaneClose, btnBuyAirplane, btnLeasing, btnManufacture, btnSellAirplane,
        btnLeasingOff;
    ui::Ref<ui::Button> btnToRoad, btnTakeOffFromRoad, btnRepaire, btnShowAirplane, btnHistoryAirplane;

    ui::Ref<ui::LineGraph> graphAirplane;
    ui::Ref<> hintNoChart, hintNoHistory, parentHistory;
    std::vector<engine::Handle<HistoryItemUI>> historyItems;

    bool isShopAirplane = false;
    /// An airplane has been sold or returned.
    engine::Signal<> airplaneLeftFleet;

    ui::Node Layout();

    void OpenPanelAirplane(AirplanePtr airplane, bool isShop);
    void Close();
    bool ShowsSheet() const;
    void CloseSheets();

    void BtnHistory();
    void OpenChart();
    void UpdateChart();
    void BtnAirplaneShow();

    void BtnBuyAirplane();
    void BtnLeasing();
    void BtnOrderManufacture();
    void BtnSellAirplane();
    void BtnLeasingOff();
    void BtnRepaire();
    void BtnToRoad();
    void BtnTakeOffRoadRoad();

private:
    void Awake() override { instance = this; }
    void LateUpdate() override;

    ui::Node PictureLayout();
    ui::Node BodyLayout();
    ui::Node FooterLayout();
    ui::Node OwnerDealsLayout();
    ui::Node ChartLayout();
    ui::Node HistoryLayout();

    /// Only the fleet's airplanes fly routes, and only those that are still there.
    bool IsOnRoute(const Airplane& airplane) const;
    void ShowDeals(Airplane& airplane);
    void ShowOffer(Airplane& offer);
    void ShowOwned(Airplane& airplane);
    void ShowRepair(const Airplane& airplane);
    void ShowRoute(const Airplane& airplane);

    void AfterPurchase();
    void AfterParting(const AirplanePtr& airplane);
    engine::Routine _Highlight(int airplaneId);
};

void BuildAirplanePanel(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
