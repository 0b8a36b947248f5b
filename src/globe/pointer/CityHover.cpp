/*
 * Shows a city's card while the pointer rests on an element, and closes it shortly after. Enter
 * and exit mostly set flags; Update asks for the card and counts down, and a return in time
 * cancels the closing.
 */
#include "globe/pointer/CityHover.h"

#include "engine/scene/Time.h"
#include "engine/ui/Element.h"
#include "globe/Presenter.h"

namespace airline {
namespace {

constexpr float kExitGrace = 0.1f;

}  // namespace

void CityHover::Awake() {
    auto& element = Owner().Get<ui::Element>();
    element.onEnter.Connect(*this, [this] { OnEnter(); });
    element.onExit.Connect(*this, [this] { OnExit(); });
    element.onClick.Connect(*this, [this] { Click(); });
}

void CityHover::OnEnter() {
    isEnter = true;
    isExit = false;
    timer = kExitGrace;
}

// The timer is negative only after a finished countdown, so another exit without an enter closes
// at once.
void CityHover::OnExit() {
    isExit = true;
    if (timer < 0) CloseCard();
}

void CityHover::Update() {
    if (isEnter) ControlsPresenter::Current().OpenSmallPanelCity(city.Get());
    if (!isExit) return;
    // With frames of 0.04 seconds, 0.1 falls below zero on the third.
    timer -= engine::Time::Delta();
    if (timer >= 0) return;
    isExit = false;
    CloseCard();
}

void CityHover::OnDisable() {
    if (isEnter) CloseCard();
}

void CityHover::CloseCard() {
    isEnter = false;
    ControlsPresenter::Current().OpenSmallPanelCity(nullptr);
}

}  // namespace airline
