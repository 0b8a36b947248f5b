/*
 * Follows the player through the tutorial by looking at the screen once a frame. LateUpdate feeds
 * the state of each panel into a Watch, and the frame in which a Watch turns true or false is when
 * a lesson or a chain of bubbles opens. How far the shop lesson has come lives in the save, under
 * Tutorial's shop item, and the shop bubbles check that step before they appear. The numbers of
 * airplanes and roads are remembered from frame to frame, so a larger number means that the player
 * has bought or built something.
 */
#include "screens/tutorial/LessonGuide.h"

#include "app/text/Keys.h"
#include "company/market/ShopAirplines.h"
#include "globe/routes/RaycastCamera.h"
#include "screens/airplane/AirplanePanel.h"
#include "screens/company/CompanyPanel.h"
#include "screens/fleet/MyAirplanes.h"
#include "screens/game/GameUI.h"
#include "screens/market/MarketPanel.h"
#include "screens/routes/MyRoutes.h"
#include "screens/tickets/TicketPanel.h"
#include "screens/tutorial/Tutorial.h"
#include "sim/GameController.h"

namespace airline {
namespace {

using Link = CanvasTutorial::Link;

// Leaves the link's third field at its default, where PointAt sets it to false. The two helpers
// also take their arguments in opposite order.
Link Explain(const char* key, ui::Ref<> element) {
    return {key, CanvasTutorial::Fixed(std::move(element))};
}

/// Asks the player to press the element, and waits for it.
Link PointAt(ui::Ref<> element, const char* key) {
    return {key, CanvasTutorial::Fixed(std::move(element)), false};
}

void Show(std::vector<Link> links) {
    CanvasTutorial::instance->OpenChain(std::move(links));
}

// Writes to the same save key that Tutorial::OpenOnce reads, so any step above kUnseen also keeps
// the shop lesson from opening by itself again.
void Reach(LessonGuide::Step step) {
    Tutorial::instance->shop.SetProgress(step);
}

ui::Element* FirstRow(ui::Element& list) {
    return list.Children().empty() ? nullptr : list.Children().front();
}

// OpenTutAirplane passes this function itself and not its result, so the card is looked up when
// the target is asked for. Empty slots in the list are skipped, and null comes back when the offer
// is not among the used airplanes.
ui::Element* LessonOffer() {
    for (const auto& card : MarketPanel::instance->items[MarketPanel::kUsed]) {
        if (card && card->airplane->id == ShopAirplines::kTutorialOfferId)
            return card->Owner().Find<ui::Element>();
    }
    return nullptr;
}

}  // namespace

// Runs from Tutorial::Close. By then Tutorial::Skip has stored 1, which is kSkipped, and this
// raises it to kBuying. A player who presses Skip stays at kSkipped, and none of the later steps
// match.
void LessonGuide::OpenTutAirplane() {
    Reach(kBuying);
    Show({{text::kBubbleOffer, LessonOffer, false}});
}

void LessonGuide::CallbackTutorial() {
    const CompanyPanel& report = *CompanyPanel::instance;
    Show({
        Explain(text::kBubbleLevel, report.level->Parent()),
        Explain(text::kBubbleBalance, report.cardBalance),
        Explain(text::kBubbleLevelBars, report.levelBars),
        Explain(text::kBubbleTotals, report.cardTotals),
        Explain(text::kBubbleRevenue, report.revenue),
        Explain(text::kBubbleCosts, report.costLines),
        Explain(text::kBubbleProfit, report.bandProfit),
        Explain(text::kBubbleChart, report.cardChart),
        Explain(text::kBubbleFleet, report.cardsFleet),
        Explain(text::kBubbleChallenges, report.btnChalenges),
    });
}

void LessonGuide::LateUpdate() {
    // While the world loads no panel is watched, but the counts below are still taken, so
    // airplanes that arrive in those frames do not pass for a purchase.
    if (!Hub().isLoadingWait) {
        const GameUI& screen = *GameUI::instance;
        Tutorial& tutorial = *Tutorial::instance;
        // Tutorial::Shop also dismisses the bubble on screen, so it is called for the first
        // opening of the market only. Later openings must leave the shop lesson's own bubbles
        // alone.
        if (market_.Update(screen.IsOpen(MainPanel::Market)) && !std::exchange(hasSeenMarket_, true))
            tutorial.Shop();
        if (company_.Update(screen.IsOpen(MainPanel::Company))) tutorial.Compnay();
        if (city_.Update(screen.panelCity->IsShown())) tutorial.City();
        FollowShopLesson();
    }
    // Taken after FollowShopLesson, which compares the current sizes with those of the frame
    // before. Taken earlier, the sizes would match and no purchase would be noticed.
    airplanes_ = Hub().myAirplanes.size();
    routes_ = Hub().roads.size();
}

// The step is read once, so a Reach in this frame counts from the next frame on. In the conditions
// below Update stands before the step check, because a Watch that is skipped in some frames would
// report its change late.
void LessonGuide::FollowShopLesson() {
    const GameUI& screen = *GameUI::instance;
    const AirplanePanel& panel = *AirplanePanel::instance;
    const MyRoutes& routes = *MyRoutes::instance;
    const int step = Tutorial::instance->shop.Progress();

    if (step == kBuying && Hub().myAirplanes.size() > airplanes_)
        Show({PointAt(MarketPanel::instance->btnClose, text::kBubbleCloseMarket)});
    // LateUpdate has already updated market_ in this frame, so fell is true just in the frame in
    // which the market closes.
    if (step == kBuying && market_.fell) {
        Show({PointAt(screen.RailButton(MainPanel::MyAirplanes), text::kBubbleOpenFleet)});
        Reach(kRouting);
    }

    // Waits for the loading sign to go, since OnFleetList points at the first row of the list.
    const bool fleetIsListed =
        screen.IsOpen(MainPanel::MyAirplanes) && !MyAirplanes::instance->loadingMyAirplanes->IsShown();
    if (fleetList_.Update(fleetIsListed) && step == kRouting) OnFleetList();
    if (airplane_.Update(panel.panelAirplane->IsShown())) OnAirplanePanel(step);

    if (routeMode_.Update(screen.raycastCamera->isMakeRoad) && step == kRouting) Tutorial::SetRoute();
    // Does not depend on the step, so the markers and the close button come back whenever route
    // mode ends.
    if (routeMode_.fell) Tutorial::FinishRoute();
    if (step == kRouting && Hub().roads.size() > routes_)
        Show({PointAt(screen.RailButton(MainPanel::Routes), text::kBubbleOpenRoutes)});

    const bool routesAreListed = screen.IsOpen(MainPanel::Routes) && !routes.loading->IsShown();
    if (routesList_.Update(routesAreListed) && step == kRouting) {
        Show({PointAt(FirstRow(*routes.parent), text::kBubbleRoutes)});
        // With an empty list the step stays at kRouting, and the next opening of the list tries
        // again.
        if (FirstRow(*routes.parent)) Reach(kReading);
    }
    if (routeDetails_.Update(routes.panelInfo->IsShown()) && step == kReading) {
        Show({PointAt(FirstRow(*routes.parentInfo), text::kBubbleRouteAirplanes)});
    }
    if (tickets_.Update(panel.tickets->panelTickets->IsShown()) && step == kPricing) {
        Show({Explain(text::kBubbleTickets, panel.tickets->directions[0].card)});
        Reach(kFinished);
    }
}

void LessonGuide::OnAirplanePanel(int step) {
    const AirplanePanel& panel = *AirplanePanel::instance;
    if (step == kBuying) {
        Show({Explain(text::kBubbleYear, panel.facts.f_airplaneDate->Parent()),
              Explain(text::kBubbleClass, panel.facts.f_airplaneClass->Parent()),
              PointAt(panel.btnBuyAirplane, text::kBubbleBuy)});
    } else if (step == kRouting) {
        Show({PointAt(panel.btnToRoad, text::kBubbleSendToRoute)});
    } else if (step == kReading && panel.flight.panelCurrentFly->IsRunning()) {
        // If the airplane is not in flight when its panel opens, nothing is shown and the step
        // stays at kReading, so a later opening can still bring up these bubbles.
        Show({Explain(text::kBubbleRepairBar, panel.repairBlock),
              Explain(text::kBubbleFlight, panel.flight.panelCurrentFly),
              PointAt(panel.flight.btnTicketAirplane, text::kBubbleSetPrices)});
        Reach(kPricing);
    }
}

void LessonGuide::OnFleetList() {
    const MyAirplanes& list = *MyAirplanes::instance;
    Show({Explain(text::kBubbleClassFilter, list.myAirplanesLevelFilter->Owner().Get<ui::Element>()),
          Explain(text::kBubbleRepairFilter, list.myAirplanesNeedRepaireFilter),
          Explain(text::kBubbleBrokenFilter, list.myAirplanesMustRepaireFilter),
          PointAt(FirstRow(*list.parentMyAirplane), text::kBubbleOpenAirplane)});
}

}  // namespace airline
