#pragma once

#include <cstdint>
#include <memory>

#include "screens/game/ScreenLayers.h"

namespace airline {

class GameUI;
class Settings;

/// Stops the world, saves it, and leads back to the main menu.
class PauseMenu : public engine::Component {
public:
    ui::Ref<> panelPause, panelSaved, panelSaveFailed;
    /// While it is shown, nothing else reacts.
    ui::Ref<> panelSavingInPause;
    ui::Ref<ui::Button> btnSaveInPause;
    ui::Ref<ui::Selectable> selectBtnResume, selectBtnSaveOk, selectBtnSaveFailedOk, selectBtnSettings;
    engine::Handle<Settings> settings;

    void Pause(bool value);
    /// Refused, with false, while a save or a rebuild of the transit paths is running.
    bool BtnSave(bool showPanel);
    void BtnToMenu();

    void OpenSettingsPanel() const;
    void CloseSettingsPanel();
    void CloseSavePanel();

private:
    void Update() override;
    bool CanSave() const;
    engine::Routine _Save(bool showPanel, float unsavedSeconds);
    void FinishSave(bool showPanel, float unsavedSeconds);
    /// Stores the play time that the save has written, and uploads the file.
    engine::Routine _Upload(std::shared_ptr<const std::int64_t> savedMinutes);

    /// Raised by the save thread when it has ended.
    bool uploadSaves = false;
    engine::RoutineHandle saving_;
    bool isLeaving_ = false;
};

void BuildPauseMenu(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
