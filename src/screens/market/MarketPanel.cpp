/*
 * Runs the market's tabs. Signals from ShopAirplines refresh the badges and the open tab, or
 * rebuild the makers' groups. Open makes the cards of an offer tab anew and then applies the class
 * filter, while OpenManufactures goes through a routine and keeps the groups that exist. Both use
 * ShowTab to switch the pages, and currentPanel tells the later steps which tab counts.
 */
#include "screens/market/MarketPanel.h"

#include "company/market/ShopAirplines.h"
#include "engine/math/Checked.h"
#include "screens/game/GameUI.h"
#include "sim/GameController.h"

namespace airline {
namespace {

void Follow(const AirplaneCards& cards) {
    for (const auto& card : cards) card->Follow();
}

}  // namespace

void MarketPanel::Awake() {
    instance = this;
    ShopAirplines::instance->refreshed.Connect(*this, [this] { OnOffersRefreshed(); });
    ShopAirplines::instance->manufacturersListed.Connect(*this, [this] { CreateGroups(); });
}

void MarketPanel::Update() {
    if (!panelShopAirplanes->IsShown()) return;
    // The empty space and the airplane panel take turns, so exactly one of them is shown while the
    // market is open.
    roomForAirplane->Show(!GameUI::instance->panelAirplane->IsShown());
    for (const AirplaneCards& cards : items) Follow(cards);
    for (const auto& group : manufactureUIList) Follow(group->items);
}

void MarketPanel::OnOffersRefreshed() {
    const ShopAirplines& market = *ShopAirplines::instance;
    badgeNewAirplane[kUsed]->Show(market.x0 > 0);
    badgeNewAirplane[kNew]->Show(market.x1 > 0);
    badgeNewAirplane[kLeasing]->Show(market.x2 > 0);
    ShowRailBadge();
    // Opening the tab again builds its cards from the new offers and clears the badge that may
    // just have been set, since the player is looking at them. On the manufacturers' tab Open
    // returns early and the page stays as it is.
    if (panelShopAirplanes->IsShown()) Open(currentPanel);
}

void MarketPanel::ShowRailBadge() const {
    GameUI::instance->badgeNewAirplanes->Show(
        std::ranges::any_of(badgeNewAirplane, [](const ui::Ref<>& badge) { return badge->IsShown(); }));
}

void MarketPanel::Open(int value) {
    currentPanel = value;
    // The arrays below have entries only for the three offer tabs, so at(3) would throw for the
    // manufacturers.
    if (value == kManufacturers) return;

    engine::Object& grid = parents.at(value)->Owner();
    grid.DestroyChildren();
    items.at(value).clear();
    ShowTab(value);
    for (const AirplanePtr& offer : Hub().shopAirplanes) {
        if (ShopAirplines::CategoryOf(*offer) == value)
            items.at(value).emplace_back(ItemUIAirplane::Create(grid, offer, true));
    }
    badgeNewAirplane.at(value)->Hide();
    // Has to follow the hiding of the tab's own badge. If that was the last one shown, the rail's
    // mark goes out too.
    ShowRailBadge();
    UpdateLevelMyAirplanes(myAirplanesLevelFilter->actives);
}

void MarketPanel::ShowTab(int tab) {
    for (int i = 0; i < engine::Count(views); ++i) views.at(i)->Show(i == tab);
    // The open tab's button cannot be pressed again. For the manufacturers' tab, index 3, the loop
    // above hides all three views, as none has that index.
    for (int i = 0; i < engine::Count(btns); ++i) btns.at(i)->SetInteractable(i != tab);
    panelManufactures->Show(tab == kManufacturers);
    myAirplanesLevelFilter->Owner().SetActive(tab != kManufacturers);
    hintNoOffers->Hide();
    hintNoMatch->Hide();
}

// Filters the cards of all offer tabs, then picks the hint for the open one. With no cards at all
// it says there are no offers; with four cards that are all filtered out it says that nothing
// matches.
void MarketPanel::UpdateLevelMyAirplanes(const FiltersAirplaneLevelUI::Actives& objs) {
    for (const AirplaneCards& cards : items) {
        for (const auto& card : cards) card->Owner().SetActive(objs.at(card->airplane->obj->classFlight));
    }
    if (currentPanel == kManufacturers) return;
    const AirplaneCards& shown = items.at(currentPanel);
    hintNoOffers->Show(shown.empty());
    hintNoMatch->Show(!shown.empty() &&
                      std::ranges::none_of(shown, [](const auto& card) { return card->btn->IsShown(); }));
}

void MarketPanel::CreateGroups() {
    parentManufacture->Owner().DestroyChildren();
    manufactureUIList.clear();
    engine::OrderedMap<std::string, std::vector<AirplanePtr>> byMaker;
    for (const AirplanePtr& offer : ShopAirplines::instance->airplanesManufacture) {
        // The first offer of a maker creates its entry, so no maker gets an empty group.
        byMaker[offer->obj->nameManufacture].push_back(offer);
    }
    for (const auto& [maker, offers] : byMaker) {
        manufactureUIList.emplace_back(ManufactureUI::Create(parentManufacture->Owner()))->Set(maker, offers);
    }
}

void MarketPanel::OpenManufactures() {
    currentPanel = kManufacturers;
    StartRoutine(_OpenM());
}

engine::Routine MarketPanel::_OpenM() {
    // The choice is already noted in currentPanel, but the page changes only at the end of the
    // frame.
    co_await engine::EndOfFrame();
    ShowTab(kManufacturers);
    // Each group gets its own name back, so only its cards are refreshed.
    for (const auto& group : manufactureUIList) group->UpdateUI(group->textLabel->Text());
}

}  // namespace airline
