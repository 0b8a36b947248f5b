/*
 * Shows the player's airplanes as cards and decides which of them pass the filters. BtnMyAirplanes
 * starts _Open, which makes missing cards, drops outdated ones, restores the filter buttons and
 * then filters again at intervals while the panel is up. Search text, class switches and filter
 * buttons all end in UpdateLevelMyAirplanes, which turns cards on and off.
 */
#include "screens/fleet/MyAirplanes.h"

#include <unordered_set>

#include "app/Utils.h"
#include "app/save/PlayerSave.h"
#include "company/market/ShopAirplines.h"
#include "engine/io/Text.h"
#include "sim/GameController.h"

namespace airline {
namespace {

// Also the size above which pictures may wait their turn: in a list of 20 or fewer, none do.
constexpr int kCardsPerFrame = 20;
constexpr double kRefreshSeconds = 4;

/// Stored as 1 when it differs from how a game begins: airplanes on routes shown, no repair filter.
constexpr std::string_view kHideFlyingKey = "_filter_fly";
constexpr std::string_view kRepairDueKey = "_filter_need_repaire";
constexpr std::string_view kBrokenKey = "_filter_must_repaire";

bool IsStored(std::string_view key) {
    return PlayerSave::GetInt(Utils::GameKey(key)) == 1;
}

void FlipStored(std::string_view key) {
    PlayerSave::SetInt(Utils::GameKey(key), IsStored(key) ? 0 : 1);
}

}  // namespace

void MyAirplanes::Awake() {
    instance = this;
    // Captures a copy of the panel's ref instead of this, and tests it, so the question can still
    // be answered when the panel is gone.
    ShopAirplines::instance->isFleetListOpen = [panel = panelMyAirplanes] {
        return panel && panel->IsShown();
    };
}

void MyAirplanes::BtnMyAirplanes(bool value) {
    panelMyAirplanes->Show(value);
    if (!value) return;
    // Two routines must not add cards at once. Cards that the stopped run has made stay in the
    // list, and the new run adds those still missing.
    opening_.Stop();
    opening_ = StartRoutine(_Open());
}

engine::Routine MyAirplanes::_Open() {
    engine::EraseDead(itemsBtnAirplane);
    loadingMyAirplanes->Show();
    rectMain->opacity = 0;

    int created = 0;
    // Walks a copy, so a change to the fleet while the routine waits does not disturb the loop.
    for (const AirplanePtr& airplane : AirplanesWithoutCard()) {
        itemsBtnAirplane.emplace_back(ItemUIAirplane::Create(parentMyAirplane->Owner(), airplane, false));
        // With 45 cards to make, it pauses after 20 and after 40, so the work spans three frames.
        if (++created % kCardsPerFrame == 0) co_await engine::NextFrame();
    }
    // Comes after the pauses, since an airplane may have left the fleet during them.
    DropCardsOfFormerAirplanes();
    for (const auto& card : itemsBtnAirplane) {
        card->Set(card->airplane, false);
        card->image->mayWait = itemsBtnAirplane.size() > kCardsPerFrame;
    }

    RestoreFilters();
    loadingMyAirplanes->Hide();
    rectMain->opacity = 1;

    while (panelMyAirplanes->IsShown()) {
        // Repairs and routes change while the panel is open, and with them which airplanes pass.
        co_await engine::Seconds(kRefreshSeconds);
        Filter();
    }
}

std::vector<AirplanePtr> MyAirplanes::AirplanesWithoutCard() const {
    std::unordered_set<AirplanePtr> shown;
    for (const auto& card : itemsBtnAirplane) shown.insert(card->airplane);
    std::vector<AirplanePtr> missing = Hub().myAirplanes;
    std::erase_if(missing, [&](const AirplanePtr& airplane) { return shown.contains(airplane); });
    return missing;
}

void MyAirplanes::DropCardsOfFormerAirplanes() {
    const auto& fleet = Hub().myAirplanes;
    const std::unordered_set<AirplanePtr> owned(fleet.begin(), fleet.end());
    for (auto& card : itemsBtnAirplane) {
        if (!card || owned.contains(card->airplane)) continue;
        engine::log::Info("Airplane null destroy");
        // Empties the handle and leaves its place in the vector, so nothing is erased while the
        // loop walks it; EraseDead clears the places afterwards.
        std::exchange(card, nullptr)->Owner().Destroy();
    }
    engine::EraseDead(itemsBtnAirplane);
}

void MyAirplanes::Update() {
    const bool isOpen = panelMyAirplanes->IsShown();
    // The request is served with the panel closed too: the signal goes out either way, and only an
    // open list is rebuilt.
    if (std::exchange(takeOffRoadUpdateUIAirplane, false)) {
        if (isOpen) BtnMyAirplanes(true);
        airplaneLeftRoute.Emit();
    }
    if (!isOpen) return;
    for (const auto& card : itemsBtnAirplane) {
        if (card) card->Follow();
    }
}

void MyAirplanes::SearchMyAirplanes(std::string value) {
    valueSearchMyAirplanes = std::move(value);
    Filter();
}

void MyAirplanes::UpdateLevelMyAirplanes(const FiltersAirplaneLevelUI::Actives& objs) {
    bool showsAny = false;
    for (const auto& card : itemsBtnAirplane) {
        if (!card) continue;
        card->Owner().SetActive(Passes(*card->airplane, objs));
        showsAny = showsAny || card->Owner().IsActive();
    }
    hintNoAirplanes->Show(itemsBtnAirplane.empty());
    hintNoMatch->Show(!itemsBtnAirplane.empty() && !showsAny);
}

bool MyAirplanes::Passes(const Airplane& airplane, const FiltersAirplaneLevelUI::Actives& classes) const {
    const std::string& wanted = valueSearchMyAirplanes;
    if (!wanted.empty() && !engine::ContainsIgnoringCase(airplane.obj->nameAirplane, wanted)) return false;

    const bool wantsDue = !myAirplanesNeedRepaireFilter->dimmed;
    const bool wantsBroken = !myAirplanesMustRepaireFilter->dimmed;
    // A repair filter that is on overrides class and flight, but not the search. With just the
    // broken filter on, a broken airplane passes even if its class is switched off. With both on,
    // either condition is enough.
    if (wantsDue || wantsBroken) {
        return (wantsDue && airplane.repair.IsDueSoon()) || (wantsBroken && airplane.repair.isBroken);
    }
    // A dimmed flight button leaves only airplanes with an empty path.
    return classes.at(airplane.obj->classFlight) && (!myAirplanesFlyFilter->dimmed || airplane.path.empty());
}

// A stored 1 dims the flight button but lights the two repair buttons.
void MyAirplanes::RestoreFilters() {
    myAirplanesFlyFilter->dimmed = IsStored(kHideFlyingKey);
    // These two override all the others, so they stand out while they are on.
    for (const auto& [filter, key] : {std::pair(myAirplanesNeedRepaireFilter, kRepairDueKey),
                                      std::pair(myAirplanesMustRepaireFilter, kBrokenKey)}) {
        filter->selected = IsStored(key);
        filter->dimmed = !filter->selected;
    }
    Filter();
}

// Like the two methods below, it changes the save first and lets RestoreFilters read it back, so
// that the buttons and the save agree.
void MyAirplanes::BtnFlyFilter() {
    FlipStored(kHideFlyingKey);
    RestoreFilters();
}

void MyAirplanes::BtnNeedRepaireFilter() {
    FlipStored(kRepairDueKey);
    RestoreFilters();
}

void MyAirplanes::BtnMustRepaireFilter() {
    FlipStored(kBrokenKey);
    RestoreFilters();
}

}  // namespace airline
