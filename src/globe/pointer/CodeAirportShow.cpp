#include "globe/pointer/CodeAirportShow.h"

#include "app/sound/SoundManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Element.h"
#include "globe/Presenter.h"

namespace airline {
namespace {

constexpr float kExitGrace = 0.1f;

}  // namespace

void CodeAirportShow::Awake() {
    auto& element = Owner().Get<ui::Element>();
    element.onEnter.Connect(*this, [this] { OnEnter(); });
    element.onExit.Connect(*this, [this] { OnExit(); });
    element.onClick.Connect(*this, [this] { Click(); });
}

void CodeAirportShow::OnEnter() {
    isEnter = true;
    isExit = false;
    timer = kExitGrace;
}

void CodeAirportShow::OnExit() {
    isExit = true;
    if (timer < 0) CloseCard();
}

void CodeAirportShow::Click() {
    if (!city) return;
    ControlsPresenter::Current().OpenPanelCity(*city);
    SoundManager::PlayClick();
    ControlsPresenter::Current().CloseRoutes();
}

void CodeAirportShow::Update() {
    if (isEnter) ControlsPresenter::Current().OpenSmallPanelCity(city.Get());
    if (!isExit) return;
    timer -= engine::Time::Delta();
    if (timer >= 0) return;
    isExit = false;
    CloseCard();
}

void CodeAirportShow::CloseCard() {
    isEnter = false;
    ControlsPresenter::Current().OpenSmallPanelCity(nullptr);
}

}  // namespace airline
