/*
 * Keeps track of which panels are open and passes cancel presses, links and small requests to the
 * components that own the panels. The rail's panels are held as hooks in mainPanels_, indexed by
 * MainPanel, and opening one clears the screen before its open hook runs. Whether a panel is open
 * is read from the panel itself, so the rail buttons and the scrim follow without being told. A
 * cancel goes to KeyboardControl while something is open, and otherwise to the pause menu.
 */
#include "screens/game/GameUI.h"

#include "app/sound/SoundManager.h"
#include "app/widgets/UISelectAlwaysJoystic.h"
#include "engine/io/Text.h"
#include "engine/ui/EventSystem.h"
#include "globe/pointer/CursourPointer.h"
#include "screens/hover/HoverCards.h"
#include "screens/pause/PauseMenu.h"
#include "screens/tutorial/CanvasTutorial.h"
#include "sim/GameController.h"
#include "sim/Presenter.h"

namespace airline {
namespace {

// An unset reference counts as closed, so a slot without a registered panel can be asked about
// too.
bool IsShown(const ui::Ref<>& panel) {
    return panel && panel->IsShown();
}

}  // namespace

void GameUI::Start() {
    engine::Use<ui::EventSystem>().cancelled.Connect(*this, [this] { GoBack(); });
    UpdateMyMoney();
}

// The rail buttons and the scrim must be bound before the first frame, while a slot of mainPanels_
// may still be empty.
void GameUI::LateUpdate() {
    bool anyOpen = false;
    for (std::size_t i = 0; i < kMainPanelCount; ++i) {
        railButtons[i]->selected = IsShown(mainPanels_[i].panel);
        anyOpen = anyOpen || railButtons[i]->selected;
    }
    scrim->Show(anyOpen);
}

bool GameUI::IsOpen(MainPanel which) const {
    return IsShown(mainPanels_.at(Index(which)).panel);
}

bool GameUI::IsOpenAnyPanel() const {
    return IsShown(panelAirplane) || IsShown(panelCity) ||
           std::any_of(otherPanels_.begin(), otherPanels_.end(), IsShown) ||
           std::any_of(mainPanels_.begin(), mainPanels_.end(),
                       [](const auto& main) { return IsShown(main.panel); });
}

void GameUI::ClearScreen() {
    ClosePanelMessage();
    HideAirplanePanel();
    HideCityAndRouteDetails();
    CloseMainPanels();
}

void GameUI::OpenMainPanel(MainPanel which) {
    ClearScreen();
    // A slot that was never filled has an empty action, which is skipped; the screen has been
    // cleared all the same.
    if (const ui::Action& open = mainPanels_.at(Index(which)).open) open();
}

void GameUI::CloseMainPanel(MainPanel which) const {
    // The close hook runs only for a shown panel, so closing a closed panel does nothing and makes
    // no sound.
    if (IsOpen(which)) mainPanels_.at(Index(which)).close();
}

void GameUI::CloseMainPanels() const {
    for (std::size_t i = 0; i < kMainPanelCount; ++i) CloseMainPanel(static_cast<MainPanel>(i));
}

void GameUI::GoBack() {
    if (Hub().isLoadingWait) return;
    // Route mode can be on with no panel open. Without the question about panelChooseRoad, a
    // cancel there would pause the game instead of leaving the mode.
    IsOpenAnyPanel() || hoverCards->panelChooseRoad->IsShown() ? KeyboardControl() : Pause(true);
}

void GameUI::KeyboardControl() {
    const bool paused = pauseMenu->panelPause->IsShown();
    // Route mode has no panel open either, and there the key means "cancel".
    if (!paused && !IsOpenAnyPanel() && !hoverCards->panelChooseRoad->IsShown()) {
        // The hooks are called directly, because OpenMainPanel would close the panel opened just
        // before. An empty hook is not skipped here, so all the slots must be registered by now.
        for (const MainPanelHooks& main : mainPanels_) main.open();
    } else {
        // While paused the loop starts at MyAirplanes, which is index 1, so Company at index 0
        // stays as it is.
        for (std::size_t i = paused ? Index(MainPanel::MyAirplanes) : 0; i < kMainPanelCount; ++i) {
            CloseMainPanel(static_cast<MainPanel>(i));
        }
    }
    CloseDetails();
}

void GameUI::CloseDetails() {
    // A bubble of the lessons may stand on any of them, and its lesson would lose its place.
    if (CanvasTutorial::instance->IsOpen()) return;
    // The city panel goes first. With a city and an airplane both open, one call takes a level off
    // the city and leaves the airplane for the next call.
    const bool cityIsOpen = IsShown(panelCity);
    if (!cityIsOpen && !IsShown(panelAirplane)) CloseRouteDetails();
    if (!cityIsOpen && IsShown(panelAirplane)) CloseAirplaneDetails();
    if (hoverCards->panelChooseRoad->IsShown()) hoverCards->btnCloseChooseRoad->Click();
    if (cityIsOpen) CloseCityDetails();
}

void GameUI::UpdateMyMoney() {
    Presenter::Current().UpdateMyMoney();
}

void GameUI::PlaySound() {
    SoundManager::PlayClick();
}

void GameUI::OpenSmallPanelCity(City* city) const {
    hoverCards->OpenSmallPanelCity(city);
}

void GameUI::PanelMessage(std::string_view text, bool localization) const {
    // A message sent before hoverCards is set is dropped. ClearScreen comes through here as well,
    // by way of ClosePanelMessage.
    if (hoverCards) hoverCards->PanelMessage(text, localization);
}

void GameUI::ShowCreateRoad(std::string_view value) const {
    hoverCards->ShowCreateRoad(value);
}

void GameUI::Pause(bool value) const {
    pauseMenu->Pause(value);
}

bool GameUI::BtnSave(bool showPanel) const {
    return pauseMenu->BtnSave(showPanel);
}

void GameUI::BtnToMenu() const {
    pauseMenu->BtnToMenu();
}

void GameUI::OpenLosePanel() {
    StartRoutine(_Select(selectBtnLoseMenu));
}

void GameUI::OpenLink(std::string_view linkId) {
    const std::vector<std::string_view> parts = engine::Split(linkId, "_");
    // "city_7" splits into "city" and "7" and gives 7. A link with another number of parts, such
    // as "city_7_2", gives no id and is left without a sound.
    const std::optional<int> id = parts.size() == 2 ? engine::ParseNumber<int>(parts[1]) : std::nullopt;
    if (!id) return;
    if (parts[0] == "city") OpenPanelCity(Hub().CityAt(*id), true);
    if (parts[0] == "airplane" && Hub().IsHasIdAirplane(*id))
        OpenPanelAirplane(Hub().GetAirplaneById(*id), false);
    PlaySound();
}

void GameUI::FollowLinks(ui::Label& label) {
    // An empty id means that no link is under the pointer, and takes the hand away again.
    label.onLinkHover.Connect([](const std::string& id) { CursourPointer::ShowHand(!id.empty()); });
    label.onLinkClick.Connect([](const std::string& id) { instance->OpenLink(id); });
}

}  // namespace airline
