#include "screens/pause/PauseMenu.h"

#include "app/flow/Fade.h"
#include "app/flow/SceneNames.h"
#include "app/save/PlayerSave.h"
#include "app/save/PlayerSaveFile.h"
#include "app/settings/Settings.h"
#include "app/sound/SoundManager.h"
#include "app/widgets/UISelectAlwaysJoystic.h"
#include "company/storms/HuricaneController.h"
#include "engine/scene/Time.h"
#include "globe/camera/RotateCamera.h"
#include "online/cloud/CloudSave.h"
#include "screens/game/GameUI.h"
#include "screens/notices/PanelInfoSaveUI.h"
#include "sim/TimeController.h"
#include "sim/city/AirplanesDeparture.h"
#include "sim/passengers/TimerPassangesThread.h"
#include "sim/save/WorldSave.h"
#include "sim/transit/ThreadPath.h"

namespace airline {

void PauseMenu::Pause(bool value) {
    if (panelSavingInPause->IsShown()) return;
    SoundManager::PlayClick();
    engine::Time::SetScale(value ? 0 : 1);
    AirplanesDeparture::instance->isPause = value;
    TimerPassangesThread::instance->isPause = value;
    HuricaneController::instance->isPause = value;
    panelPause->Show(value);
    btnSaveInPause->SetInteractable(CanSave());
    StartRoutine(_Select(selectBtnResume));
}

// A rebuild of the paths goes on during the pause, and the button must come back when it has ended.
void PauseMenu::Update() {
    if (panelPause->IsShown()) btnSaveInPause->SetInteractable(CanSave());
}

bool PauseMenu::CanSave() const {
    return !ThreadPath::isRunning && !PlayerSaveFile::isRunning && !saving_.IsRunning() && !isLeaving_;
}

bool PauseMenu::BtnSave(bool showPanel) {
    if (!CanSave()) return false;
    saving_ = StartRoutine(_Save(showPanel, TimeController::instance->lastTimeSave));
    return true;
}

engine::Routine PauseMenu::_Save(bool showPanel, float unsavedSeconds) {
    co_await engine::RealSeconds(0.1);
    const engine::Handle<PauseMenu> self = this;
    // The check takes the parameters of lambdas in a coroutine, and of their closures' constructors,
    // for the coroutine's own.
    // NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
    PlayerSave::_callbackSaved = [self, showPanel, unsavedSeconds] {
        if (self) self->FinishSave(showPanel, unsavedSeconds);
    };
    SoundManager::PlayClick();
    uploadSaves = false;
    panelSavingInPause->Show();

    // Taken in the same hold of the lock as the calendar's copy, so the upload names the file's play time.
    const auto savedMinutes = std::make_shared<std::int64_t>(TimeController::instance->timerAllPlayTime);
    const auto saveCamera = [savedMinutes](SaveSnapshot& snapshot) {
        RotateCamera::instance->Save(snapshot);
        *savedMinutes = TimeController::instance->timerAllPlayTime;
    };
    PlayerSave::Save([saveCamera] { return SaveWorld(saveCamera); },
                     [self] {
                         engine::log::Info("callback after save");
                         if (self) self->uploadSaves = true;
                     });
    // NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)
    StartRoutine(_Upload(savedMinutes));
}

void PauseMenu::FinishSave(bool showPanel, float unsavedSeconds) {
    panelSavingInPause->Hide();
    if (!PlayerSaveFile::hasFailed) Owner().Get<SaveReminder>().isSaved = true;
    if (PlayerSaveFile::hasFailed) {
        // The reminder's own button has reset this in advance.
        TimeController::instance->lastTimeSave =
            std::max(TimeController::instance->lastTimeSave, unsavedSeconds);
        panelSaveFailed->Show();
        StartRoutine(_Select(selectBtnSaveFailedOk));
    } else if (showPanel) {
        TimeController::instance->lastTimeSave = 0;
        // A notice folds away in game time, which stands still in the pause that this save came from.
        if (const auto reminder = Owner().Get<SaveReminder>().lastTimeSaveObject) reminder->Owner().Destroy();
        panelSaved->Show();
        StartRoutine(_Select(selectBtnSaveOk));
    }
}

engine::Routine PauseMenu::_Upload(std::shared_ptr<const std::int64_t> savedMinutes) {
    do {
        co_await engine::EndOfFrame();
    } while (!uploadSaves);
    if (PlayerSaveFile::hasFailed) co_return;
    PlayerSave::SetString(CloudSave::PLAY_TIME, std::to_string(*savedMinutes));
    co_await engine::RealSeconds(1);
    CloudSave::UploadFile(GameUI::instance->loading->Owner());
    uploadSaves = false;
}

void PauseMenu::BtnToMenu() {
    if (panelSavingInPause->IsShown() || saving_.IsRunning() || std::exchange(isLeaving_, true)) return;
    SoundManager::PlayClick();
    Fade::ChangeScene(scene::kGame, scene::kMenu);
}

void PauseMenu::OpenSettingsPanel() const {
    settings->Show();
}

void PauseMenu::CloseSettingsPanel() {
    StartRoutine(_Select(selectBtnSettings));
}

void PauseMenu::CloseSavePanel() {
    panelSaved->Hide();
    panelSaveFailed->Hide();
    StartRoutine(_Select(btnSaveInPause));
}

}  // namespace airline
