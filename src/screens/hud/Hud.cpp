/*
 * Keeps the date, speed, money and measuring button in step with the game by reading their sources
 * afresh in every LateUpdate, and applies the map's filters. A click on a filter goes through
 * Flip, which turns the saved setting round, and then through ShowCities or ShowAirplanes, which
 * dims the button and shows or hides the subjects. At the start _RestoreFilters applies the saved
 * settings without changing them.
 */
#include "screens/hud/Hud.h"

#include "app/save/PlayerSave.h"
#include "app/sound/SoundManager.h"
#include "app/text/StringExtensions.h"
#include "globe/routes/RaycastCamera.h"
#include "globe/view/CityMarker.h"
#include "screens/game/GameUI.h"
#include "sim/GameController.h"
#include "sim/Presenter.h"
#include "sim/TimeController.h"
#include "sim/city/City.h"
#include "sim/fleet/FlyingAirplane.h"

namespace airline {
namespace {

/// Gives whether the filter now shows its subjects.
bool Flip(const std::string& key) {
    SoundManager::PlayClick();
    // The save holds whether the subjects are hidden: 0 is shown, anything else hidden. With 1
    // stored, this writes 0 and gives true, so the caller shows them again.
    const bool wasHidden = PlayerSave::GetInt(key) != 0;
    PlayerSave::SetInt(key, wasHidden ? 0 : 1);
    return wasHidden;
}

}  // namespace

engine::Routine Hud::_RestoreFilters() {
    // Lets the rest of the frame's work go first, before the lists of buttons, cities and
    // airplanes are gone through.
    co_await engine::EndOfFrame();
    for (int i = 0; i < std::ssize(togglesLevel); ++i)
        ShowCities(i, PlayerSave::GetInt(CityLevelToggleKey(i)) == 0);
    for (int i = 0; i < std::ssize(togglesAircraft); ++i)
        ShowAirplanes(i, PlayerSave::GetInt(AirplaneClassToggleKey(i)) == 0);
}

void Hud::LateUpdate() {
    const TimeController& clock = *TimeController::instance;
    textDate->SetText(clock.text);
    // Parking, hotel nights and broken contracts are booked with no call to refresh the balance, some of them
    // by the worker threads.
    GameUI::instance->textMyMoney->SetText(StringExtensions::ToUSD(Hub().myMoney));
    bool isButtonSpeed = false;
    for (std::size_t i = 0; i < speedButtons.size(); ++i) {
        // Matches button and speed by index, so speedButtons has to keep the order of kSpeeds, as
        // CalendarBar fills it. If no entry matches, the text beside the buttons is shown instead.
        speedButtons[i]->selected = clock.speed == TimeController::kSpeeds.at(i).first;
        isButtonSpeed = isButtonSpeed || speedButtons[i]->selected;
    }
    textSpeed->SetText(clock.textSpeed);
    textSpeed->Show(!isButtonSpeed);
    btnMeasure->selected = RaycastCamera::instance->clickMeasure;
    mapTools->Show(!GameUI::instance->IsOpenAnyPanel());
}

void Hud::ClickMeasure() const {
    // Only the camera's flag changes here. The button still shows the state copied in the last
    // LateUpdate, and takes on the new one in the next.
    RaycastCamera::instance->clickMeasure = !btnMeasure->selected;
    SoundManager::PlayClick();
}

void Hud::OnToogle(int value) const {
    ShowCities(value, Flip(CityLevelToggleKey(value)));
}

void Hud::OnToogleAircraft(int value) const {
    ShowAirplanes(value, Flip(AirplaneClassToggleKey(value)));
}

void Hud::ShowCities(int level, bool shown) const {
    togglesLevel.at(level)->dimmed = !shown;
    for (const auto& city : Hub().cities) {
        if (city->level == level) CityMarker::Of(*city).Show(shown);
    }
}

void Hud::ShowAirplanes(int airplaneClass, bool shown) const {
    togglesAircraft.at(airplaneClass)->dimmed = !shown;
    for (const auto& flying : Hub().airplanesInRoute) {
        if (flying->airplane->obj->classFlight == airplaneClass) flying->ShowInMap(shown);
    }
}

}  // namespace airline
