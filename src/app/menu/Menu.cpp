/*
 * Runs the main menu from its set-up until the game scene takes over. Awake restores settings and
 * normal time; the start routine fills the texts, decides whether Continue is usable, sets the
 * focus and lifts the overlay. A new game passes the mode dialog and, if there is a game to lose,
 * a question. The chosen mode is held back until the menu is really left. Both ways into the game
 * go through LeaveForGame, which lets just the first call pass.
 */
#include "app/menu/Menu.h"

#include "app/SettingKeys.h"
#include "app/Utils.h"
#include "app/flow/Fade.h"
#include "app/flow/SceneNames.h"
#include "app/menu/PlayTime.h"
#include "app/save/DamagedSave.h"
#include "app/save/PlayerSave.h"
#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/widgets/UISelectAlwaysJoystic.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"

namespace airline {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kPauseBeforeUnveiling = 0.5f;

}  // namespace

void Menu::Awake() {
    instance = this;
    PlayerSave::TryLoad();
    // The mark is stored along with full music volume, so a volume of 0 chosen later survives the
    // next start.
    if (PlayerSave::GetString(setting::kFirstRunDone).empty()) {
        PlayerSave::SetFloat(setting::kMusicVolume, 1);
        PlayerSave::SetString(setting::kFirstRunDone, "t");
    }
    music->volume = PlayerSave::GetFloat(setting::kMusicVolume);
    LocalizationManager::Load();
    engine::Time::SetScale(1);
    engine::Use<engine::Screen>().SetTargetFrameRate(kFramesPerSecond);
    // The menu draws no pointer of its own, so the one that a game may have left is put back to the arrow.
    engine::Use<engine::Screen>().ResetCursor();
}

engine::Routine Menu::_Start() {
    const float dayTimer = PlayerSave::GetFloat(Utils::GameKey("_day_timer"));
    engine::log::Info("day timer: {}", dayTimer);
    UpdateLang();
    // A day timer of 0 means there is no game to continue; the focus and the main style then go to
    // the new game button.
    btnContinue->SetInteractable(dayTimer != 0);
    const auto& likelyChoice = btnContinue->IsInteractable() ? btnContinue : newGameSelect;
    likelyChoice->kind = ui::Button::Kind::Main;

    co_await engine::RealSeconds(kFocusDelay);
    likelyChoice->Select();
    co_await engine::RealSeconds(kPauseBeforeUnveiling);
    // The focus is settled while the overlay still hides the menu. The notice about a damaged save
    // comes after the overlay has begun to lift.
    Fade::Deactive();
    DamagedSave::TellPlayer();
}

void Menu::Continue() {
    LeaveForGame();
    PlayBtnSound();
}

void Menu::NewGame(bool check) {
    PlayBtnSound();
    // The question's Yes calls this method again with `check` false, which skips this branch.
    if (check && btnContinue->IsInteractable()) {
        panelStartNewGame->SetActive(true);
        return Focus(newGameSelectable);
    }
    // A repeated press ends here, before it can store a mode or delete the slot a second time.
    if (!LeaveForGame()) return;
    if (modeOfNewGame_) PlayerSave::SetInt(setting::kRelaxingMode, *modeOfNewGame_);
    PlayerSave::DeleteSlot(Utils::SAVE_PREFIX);
}

/// False when the menu is being left already: keys still reach it while the overlay fades in.
bool Menu::LeaveForGame() {
    if (std::exchange(isLeaving_, true)) return false;
    Fade::ChangeScene(scene::kMenu, scene::kGame);
    return true;
}

void Menu::CloseNewGamePanel() {
    // Backing out drops the chosen mode, so the saved game keeps its own.
    modeOfNewGame_.reset();
    Focus(newGameSelect);
}

void Menu::OpenSelectMode() {
    ShowMode(kNormal);
    panelMode->SetActive(true);
    Focus(btnNormalMode);
}

void Menu::OnSelectMode(int value) {
    ShowMode(value);
    PlayBtnSound();
}

void Menu::ShowMode(int mode) {
    currentMode = mode;
    textMode->SetText(
        LocalizationManager::GetWord(mode == kNormal ? text::kNormalModeInfo : text::kRelaxingModeInfo));
    btnNormalMode->selected = mode == kNormal;
    btnRelaxingMode->selected = mode != kNormal;
}

void Menu::BtnClickMode() {
    // Set before NewGame, which either uses it at once or leaves it for the question's Yes.
    modeOfNewGame_ = currentMode;
    NewGame(true);
    CloseMode();
}

void Menu::CloseMode() {
    panelMode->SetActive(false);
}

void Menu::Quit() {
    PlayBtnSound();
    engine::Device::Quit();
}

void Menu::PlayBtnSound() {
    SoundManager::PlayClick();
}

void Menu::OpenURL(const std::string& url) {
    engine::Use<engine::Device>().OpenUrl(url);
    PlayBtnSound();
}

void Menu::UpdateLang() {
    textVersion->SetText(LocalizationManager::GetWord(text::kVersion) + " " + version);
    textPlayTime->SetText(PlayTimeText(StoredPlayMinutes()));
}

void Menu::Focus(const engine::Handle<ui::Selectable>& control) {
    StartRoutine(_Select(control));
}

}  // namespace airline
