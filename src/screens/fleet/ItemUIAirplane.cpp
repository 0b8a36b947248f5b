/*
 * Fills an airplane's card, keeps its marks current and runs the profit tip under the pointer.
 * Create builds the layout first, since Set writes into the refs bound there; Set then goes on to
 * ShowMarks and Follow. Follow reads the airplane panel through GameUI, which must exist by then.
 * The tip depends on isEnter, isExit and timer, which the pointer events set and the _ShowTip
 * routine watches.
 */
#include "screens/fleet/ItemUIAirplane.h"

#include "app/sound/SoundManager.h"
#include "app/text/StringExtensions.h"
#include "company/market/Deals.h"
#include "engine/scene/Time.h"
#include "screens/common/Figures.h"
#include "screens/game/GameUI.h"
#include "sim/GameController.h"

namespace airline {
namespace {

constexpr float kTipGraceSeconds = 0.1f;

}  // namespace

ItemUIAirplane& ItemUIAirplane::Create(engine::Object& parent, AirplanePtr airplane, bool isShop) {
    auto& card = engine::Build(parent, "Airplane card", [](engine::Object& object) {
                     object.Add<ItemUIAirplane>().Layout().BuildOn(object);
                 }).Get<ItemUIAirplane>();
    card.Set(std::move(airplane), isShop);
    return card;
}

void ItemUIAirplane::Set(AirplanePtr shown, bool isOffer) {
    airplane = std::move(shown);
    isShop = isOffer;
    if (!airplane->obj) airplane->obj = Hub().GetAirplaneObj(airplane->objID);

    const AirplanePlorvant& type = *airplane->obj;
    nameAirplane->SetText(type.nameAirplane);
    image->sprite = engine::Sprite::File(type.sprite);
    level->SetText(std::to_string(type.classFlight));
    lengthFly->SetText(fmt::format("<sprite name=passanger> {}   {}", type.passangersSeat,
                                   DistanceText(type.lengthFlightReal)));
    badge->Show(!std::exchange(airplane->isShowNew, true));
    ShowMarks();
    Follow();
}

void ItemUIAirplane::ShowMarks() {
    const auto& repair = airplane->repair;
    // Broken and due for repair are shown one at a time, and neither while the repair is under
    // way.
    const bool isInService = !isShop && !repair.isRepairing;
    imgInRoute->Show(!isShop && Hub().RouteOf(*airplane));
    imgInLeasing->Show(airplane->isLeasing);
    imageManufacture->Show(!isShop && deal::IsInWorkshop(*airplane));
    buildIcon->Show(!isShop && airplane->isManufacture);
    repaireIcon->Show(!isShop && repair.isRepairing);
    mustRepaire->Show(isInService && repair.isBroken);
    needRepaire->Show(isInService && !repair.isBroken && repair.IsDueSoon());
}

void ItemUIAirplane::Follow() {
    const GameUI& screen = *GameUI::instance;
    btn->selected = screen.currentAirplane == airplane && screen.panelAirplane->IsShown();
    // The bar shows while the airplane is in the workshop, so for other cards the work ends here.
    if (!imageManufacture->IsShown()) return;
    if (airplane->isManufacture) {
        imageManufacture->SetFillAmount(airplane->timerManufacture / airplane->defaultManufacture);
    } else if (airplane->repair.isRepairing) {
        imageManufacture->SetFillAmount(airplane->repair.timerRepaire / airplane->repair.timerRepaireMaxTime);
    } else {
        // Neither flag is set although the bar still shows, so the work has ended since the marks
        // were last set.
        ShowMarks();
    }
}

void ItemUIAirplane::BtnOpen() {
    if (!isShop && deal::IsInWorkshop(*airplane)) return;
    SoundManager::PlayClick();
    GameUI::instance->OpenPanelAirplane(airplane, isShop);
}

void ItemUIAirplane::OnEnter() {
    isEnter = true;
    isExit = false;
    timer = kTipGraceSeconds;
    // The picture and the card both report the pointer, so a second entry must not start a second
    // routine. It does renew the timer, which keeps the tip up when the pointer returns within the
    // grace time.
    if (!tip_.IsRunning()) tip_ = StartRoutine(_ShowTip());
}

void ItemUIAirplane::OnExit() {
    isExit = true;
    if (timer < 0) HideTip();
}

// A routine, so that of hundreds of cards only the one under the pointer does any work.
engine::Routine ItemUIAirplane::_ShowTip() {
    while (isEnter && timer >= 0) {
        if (!isShop && !airplane->path.empty()) {
            tipIsShown_ = true;
            GameUI::instance->PanelMessage(
                "<sprite name=profit> " + StringExtensions::ToUSD(airplane->tempValues.allFlyProfit), false);
        }
        co_await engine::NextFrame();
        // The timer runs down once the pointer has left. At 0.03 seconds a frame, 0.1 falls to
        // 0.07, 0.04, 0.01 and -0.02, so the loop ends after four frames.
        if (isExit) timer -= engine::Time::Delta();
    }
    HideTip();
}

void ItemUIAirplane::HideTip() {
    isEnter = false;
    isExit = false;
    // A card clears the message only if it put one up, so that it does not wipe another's.
    // OnDisable comes here too, possibly when GameUI is gone.
    if (std::exchange(tipIsShown_, false) && GameUI::instance) GameUI::instance->PanelMessage("", true);
}

void AirplaneButtonUITopPanel::Awake() {
    auto& strip = Owner().Get<ui::Element>();
    // The handler reads itemUI when the pointer arrives, because the layout sets it after adding
    // this component.
    strip.onEnter.Connect([this] { itemUI->OnEnter(); });
    // Below the picture the pointer is still on the card.
    strip.onExit.Connect([this] {
        if (!itemUI->btn->IsHovered()) itemUI->OnExit();
    });
}

}  // namespace airline
