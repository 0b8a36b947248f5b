#pragma once

#include "screens/filters/FiltersAirplaneLevelUI.h"
#include "screens/market/ManufactureUI.h"

namespace airline {

class GameUI;
struct ScreenLayers;

/// Shows what ShopAirplines has on offer: a tab each for used, new and leased airplanes, whose cards are made
/// afresh whenever it is shown, and one for the manufacturers.
class MarketPanel : public engine::Component {
public:
    /// The first three are the market's categories.
    enum Tab { kUsed, kNew, kLeasing, kManufacturers };
    static constexpr std::size_t kOfferTabs = kManufacturers;

    static inline engine::Handle<MarketPanel> instance;

    ui::Ref<> panelShopAirplanes, panelManufactures, parentManufacture, hintNoOffers, hintNoMatch;
    /// Holds the airplane panel's place while that panel is closed, so that the grids keep their columns and
    /// no card moves under the pointer when an offer is opened, bought or closed.
    ui::Ref<> roomForAirplane;
    /// By tab: its scroll view, the grid of its cards, and the mark that says it has offers not yet seen.
    std::array<ui::Ref<>, kOfferTabs> views, parents, badgeNewAirplane;
    std::array<ui::Ref<ui::Button>, kOfferTabs + 1> btns;
    ui::Ref<ui::Button> btnClose;
    engine::Handle<FiltersAirplaneLevelUI> myAirplanesLevelFilter;

    int currentPanel = kUsed;
    std::array<AirplaneCards, kOfferTabs> items;
    std::vector<engine::Handle<ManufactureUI>> manufactureUIList;

    ui::Node Layout();

    /// For the manufacturers' tab it only notes the choice.
    void Open(int value);
    void UpdateLevelMyAirplanes(const FiltersAirplaneLevelUI::Actives& objs);
    void OpenManufactures();
    void CloseManufactures() const { panelManufactures->Hide(); }

private:
    void Awake() override;
    void Update() override;

    void OnOffersRefreshed();
    void CreateGroups();
    void ShowTab(int tab);
    void ShowRailBadge() const;
    engine::Routine _OpenM();
};

void BuildMarketPanel(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
