#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace airline {

/// The main menu: starts a new game or continues the saved one, and moves the focus between its panels.
class Menu : public engine::Component {
public:
    enum Mode { kNormal, kRelaxing };

    static inline engine::Handle<Menu> instance;

    /// Asks before a new game replaces the saved one.
    engine::Handle<engine::Object> panelStartNewGame;
    engine::Handle<ui::Element> panelQuit;
    engine::Handle<ui::Button> btnContinue;
    engine::Handle<engine::AudioSource> music;
    engine::Handle<ui::Label> textVersion, textMode, textPlayTime;
    engine::Handle<engine::Object> panelMode;
    engine::Handle<ui::Button> btnNormalMode, btnRelaxingMode;
    std::string version;

    // Where the focus goes when a panel opens, and when it closes.
    engine::Handle<ui::Button> newGameSelectable, newGameSelect;
    engine::Handle<ui::Selectable> panelQuitSelect, closeQuitSelect;
    engine::Handle<ui::Selectable> panelSettings, closeSettings;

    int currentMode = kNormal;

    void Continue();
    /// With `check`, and a saved game to lose, it only asks.
    void NewGame(bool check);
    void CloseNewGamePanel();

    void OpenSelectMode();
    void OnSelectMode(int value);
    void BtnClickMode();
    void CloseMode();

    void OpenQuitPanel() { Focus(panelQuitSelect); }
    void CloseQuitPanel() { Focus(closeQuitSelect); }
    void OpenSettingsPanel() { Focus(panelSettings); }
    void CloseSettingsPanel() { Focus(closeSettings); }

    static void Quit();
    static void PlayBtnSound();
    static void OpenURL(const std::string& url);
    /// There is no store here to leave a review in.
    static void BtnReviewMobile() {}

    void UpdateLang();

protected:
    void Awake() override;
    void Start() override { StartRoutine(_Start()); }

private:
    engine::Routine _Start();
    void Focus(const engine::Handle<ui::Selectable>& control);
    bool LeaveForGame();
    void ShowMode(int mode);

    /// Stored only when the new game really starts: until then the saved game's mode is in force.
    std::optional<int> modeOfNewGame_;
    bool isLeaving_ = false;
};

}  // namespace airline
