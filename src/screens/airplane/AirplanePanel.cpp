/*
 * Keeps the airplane panel in step with GameUI::currentAirplane. OpenPanelAirplane chooses the
 * airplane and the mode, shop or fleet, and fills everything; LateUpdate then repeats the deals in
 * each frame while the panel is open, and reopens it when the airplane joins or leaves a route.
 * The Show methods derive visibility from isShopAirplane and the airplane's state, so they can be
 * called at any time without remembering what was shown before. Chart and history only show their
 * own sheet, and LateUpdate hides the page behind it.
 */
#include "screens/airplane/AirplanePanel.h"

#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "company/market/Deals.h"
#include "screens/common/ProfitChart.h"
#include "screens/game/GameUI.h"
#include "sim/GameController.h"

namespace airline {
namespace {

constexpr float kPictureHeight = 164;
/// Leaves room for the flight and the repair bar without scrolling.
constexpr float kPictureHeightOnRoute = 104;
constexpr float kPictureHeightParked = 140;

std::string Word(std::string_view key) {
    return LocalizationManager::GetWord(key);
}

/// Shows or hides a figure together with its caption.
void ShowRowOf(ui::Label& value, bool shown) {
    value.Show(shown);
    value.Parent()->Show(shown);
}

}  // namespace

void AirplanePanel::OpenPanelAirplane(AirplanePtr airplane, bool isShop) {
    GameUI& screen = *GameUI::instance;
    // Has to be worked out before currentAirplane is overwritten. Opening the same airplane again
    // counts as a refresh, which keeps the open sheet and the scroll position; another airplane
    // starts at the top of the page.
    const bool isRefresh = panelAirplane->IsShown() && screen.currentAirplane == airplane;
    screen.currentAirplane = airplane;
    // Must be set before the calls below, because IsOnRoute and the Show methods read it.
    isShopAirplane = isShop;
    panelAirplane->Show();
    if (!isRefresh) {
        CloseSheets();
        scroll->ScrollTo(0);
    }

    facts.Fill(*airplane);
    imageAirplane->sprite = engine::Sprite::File(airplane->obj->sprite);
    imageAirplane->Parent()->EditLayout().height = isShop                 ? kPictureHeight
                                                   : IsOnRoute(*airplane) ? kPictureHeightOnRoute
                                                                          : kPictureHeightParked;
    // Done ahead of ShowDeals, which displays the figures of the repair. Offers have no repair to
    // plan.
    if (!isShop) deal::PlanRepair(*airplane);
    ShowDeals(*airplane);
    ShowRoute(*airplane);
    if (isShop && airplane->isLeasing) engine::log::Info("leasing text: {}", messageNotEnoughtMoney->Text());
}

void AirplanePanel::Close() {
    panelAirplane->Hide();
    CloseSheets();
}

bool AirplanePanel::ShowsSheet() const {
    return tickets->panelTickets->IsShown() || panelChartAirplane->IsShown() ||
           panelHistoryAirplane->IsShown();
}

void AirplanePanel::CloseSheets() {
    for (const auto& sheet : {tickets->panelTickets, panelChartAirplane, panelHistoryAirplane}) sheet->Hide();
    page->Show();
}

// The game goes on behind the panel: money comes in, repairs end, and airplanes leave their routes.
void AirplanePanel::LateUpdate() {
    if (!panelAirplane->IsShown()) return;
    const AirplanePtr airplane = GameUI::instance->currentAirplane;
    if (!airplane) return Close();
    // The flight block shows the route state as of the last fill. If that is out of date,
    // everything is filled again, which also corrects the picture height. ShowRoute then brings
    // the block into line, so this does not repeat in the next frame.
    if (flight.panelCurrentFly->IsShown() != IsOnRoute(*airplane))
        OpenPanelAirplane(airplane, isShopAirplane);
    ShowDeals(*airplane);
    // The one place that hides the page for an open sheet. It also brings the page back when a
    // sheet has been closed by other means than CloseSheets.
    page->Show(!ShowsSheet());
}

bool AirplanePanel::IsOnRoute(const Airplane& airplane) const {
    return !isShopAirplane && Hub().RouteOf(airplane);
}

void AirplanePanel::ShowDeals(Airplane& airplane) {
    const std::string price = StringExtensions::ToUSD(airplane.cost);
    textAirplaneCost->SetText(airplane.isLeasing ? price + " " + Word(text::kLeasePerWeek) : price);
    // Exactly one of the three captions is visible: lease for anything leased, otherwise price in
    // the shop and worth in the fleet.
    captionLease->Show(airplane.isLeasing);
    captionPrice->Show(!airplane.isLeasing && isShopAirplane);
    captionWorth->Show(!airplane.isLeasing && !isShopAirplane);
    ShowOffer(airplane);
    ShowOwned(airplane);
    ShowRepair(airplane);
}

void AirplanePanel::ShowOffer(Airplane& offer) {
    const bool isBuiltToOrder = isShopAirplane && offer.isManufacture;
    const bool isInStock = isShopAirplane && !offer.isManufacture;
    // A new offer for lease can only be leased, and one not for lease can only be bought. A used
    // offer for lease shows both buttons.
    btnBuyAirplane->Show(isInStock && (offer.isUsed || !offer.isLeasing));
    btnLeasing->Show(isInStock && offer.isLeasing);
    btnManufacture->Show(isBuiltToOrder);
    ShowRowOf(*textTimeManufacture, isBuiltToOrder);
    messageNotEnoughtMoney->Show(isShopAirplane &&
                                 !(offer.isLeasing ? deal::CanLease(offer) : deal::CanAfford(offer)));
    // For the fleet's airplanes the lines above have hidden the whole offer, so there is nothing
    // left to fill.
    if (!isShopAirplane) return;

    btnBuyAirplane->SetInteractable(deal::CanAfford(offer));
    btnManufacture->SetInteractable(deal::CanAfford(offer));
    btnLeasing->SetInteractable(deal::CanLease(offer));
    messageNotEnoughtMoney->SetText(
        offer.isLeasing ? fmt::format("{} {}", Word(text::kLeaseNeedsLevel), offer.levelLeasing)
                        : Word(text::kNotEnoughMoney));
    if (isBuiltToOrder) {
        // Holds a number of months, as the text below shows, and is stored in the offer itself.
        // This is why the method takes a non-const reference.
        offer.costManufacture = deal::BuildMonths(offer);
        textTimeManufacture->SetText(fmt::format("{} {}", offer.costManufacture, Word(text::kMonths)));
    }
}

void AirplanePanel::ShowOwned(Airplane& airplane) {
    const bool isOwned = !isShopAirplane;
    const bool isAtHand = isOwned && !deal::IsInWorkshop(airplane);
    const bool isLeaving = airplane.tempValues.isTakeOff;
    ownerDeals->Show(isAtHand);
    btnHistoryAirplane->Show(isOwned);
    btnShowAirplane->Show(isOwned && airplane.IsAirborne());
    btnToRoad->Show(isOwned && deal::CanTakeRoute(airplane));
    // Leaving a route takes time. Once it has been asked for, the waiting text takes the place of
    // this button until isTakeOff is cleared.
    btnTakeOffFromRoad->Show(isOwned && !airplane.path.empty() && !isLeaving);
    textWaitingTakeOff->Show(isOwned && isLeaving);
    btnSellAirplane->Show(isAtHand && !airplane.isLeasing);
    // A sale that is not possible now leaves the button visible but inactive, whereas the button
    // for returning a leased airplane is hidden altogether.
    btnSellAirplane->SetInteractable(deal::CanPartWith(airplane));
    btnLeasingOff->Show(isOwned && airplane.isLeasing && deal::CanPartWith(airplane));
    // In the fleet this flag marks an airplane still being built; on an offer it selects the order
    // button.
    iconInBuild->Show(isOwned && airplane.isManufacture);
}

void AirplanePanel::ShowRepair(const Airplane& airplane) {
    const auto& repair = airplane.repair;
    const bool isAtHand = !isShopAirplane && !deal::IsInWorkshop(airplane);
    const bool awaitsRepair = isAtHand && deal::AwaitsRepair(airplane);
    iconInRepair->Show(!isShopAirplane && repair.isRepairing);
    iconMustRepaire->Show(isAtHand && repair.isBroken);
    // A broken airplane gets the stronger icon alone, even if its repair is also due.
    iconNeedRepaire->Show(isAtHand && !repair.isBroken && airplane.repair.IsDueSoon());
    // The timer counts hours and the interval is in months, so the interval is converted first.
    // With half of the interval left the bar is half full.
    imgAirplaneRepaire->SetFillAmount(repair.timerToRepair / MonthsToHours(repair.rangeRepaireDefault));

    btnRepaire->Show(awaitsRepair);
    btnRepaire->SetInteractable(deal::CanPayForRepair(airplane));
    repairNotEnoughtMoney->Show(!btnRepaire->IsInteractable());
    ShowRowOf(*textCostRepaire, awaitsRepair);
    textCostRepaire->SetText(StringExtensions::ToUSD(repair.priceRepair));
    textAirplaneRepaire->SetText(StringExtensions::ToUSD(deal::RepairPrice(airplane)));
}

void AirplanePanel::ShowRoute(const Airplane& airplane) {
    const bool isOnRoute = IsOnRoute(airplane);
    // An airplane can have a route without being in the air at the moment. The passenger figures
    // then get a null pointer instead of the airplane.
    const bool isFlying = isOnRoute && Hub().GetAirplaneInRouteById(airplane.id);
    flight.panelCurrentFly->Show(isOnRoute);
    flight.panelPassangers->Show(isOnRoute);
    repairBlock->Show(isOnRoute);
    flight.UpdatePassangersInfoAirplane(isFlying ? &airplane : nullptr);
    // Ticket prices belong to a route, so their sheet must not stay open once the airplane has
    // left it.
    if (!isOnRoute) return tickets->panelTickets->Hide();

    flight.Fill(airplane);
    if (panelChartAirplane->IsShown()) UpdateChart();
}

void AirplanePanel::BtnHistory() {
    // The old rows go first, or opening the history twice would list the entries twice. The
    // handles are cleared along with them, as they refer to destroyed items.
    parentHistory->Owner().DestroyChildren();
    historyItems.clear();
    panelHistoryAirplane->Show();
    SoundManager::PlayClick();
    for (const auto& entry : GameUI::instance->currentAirplane->history) {
        historyItems.emplace_back(HistoryItemUI::Create(parentHistory->Owner()))->Set(entry);
    }
    hintNoHistory->Show(historyItems.empty());
}

void AirplanePanel::OpenChart() {
    SoundManager::PlayClick();
    panelChartAirplane->Show();
    UpdateChart();
}

void AirplanePanel::UpdateChart() {
    const auto& totals = GameUI::instance->currentAirplane->tempValues;
    FillProfitChart(*graphAirplane, totals.yearStat, totals.yearStatTraffic);
    // One of the two series is enough to draw the chart. The hint appears when both are empty, and
    // the graph's parent is then hidden.
    hintNoChart->Show(totals.yearStat.empty() && totals.yearStatTraffic.empty());
    graphAirplane->Parent()->Show(!hintNoChart->IsShown());
}

}  // namespace airline
