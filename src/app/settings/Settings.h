#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Signal.h"
#include "engine/scene/Object.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"

namespace airline {

/// The settings panel of the main menu and the pause menu. Every change is stored and takes effect at once.
class Settings : public engine::Component {
public:
    /// The buttons for "off" and "on". The current choice is the one that cannot be pressed.
    using Switch = std::array<engine::Handle<ui::Button>, 2>;

    engine::Handle<ui::Slider> sliderMusic, sliderVolume, sliderSpeedXY, sliderSpeedZ, sliderZoom,
        sliderSpeedCursor;
    engine::Handle<engine::AudioSource> music;
    Switch btnsMeasure, btnsDate, btnsTheme, btnsLangCity;
    /// In the order of LocalizationManager::keys.
    std::vector<engine::Handle<ui::Button>> btnsLang;
    engine::Handle<ui::Label> leftDate, rightDate;
    /// False while the panel fills itself, so that this does not count as a change of the zoom speed.
    bool isInit = false;
    engine::Handle<ui::Button> btnClose, btnCloseCredits;
    engine::Handle<engine::Object> creditPanel;

    /// The game scene says here whether a save is under way; the panel is not filled then.
    std::function<bool()> isSaving;
    engine::Signal<> dateOrderChanged;
    engine::Signal<> languageChanged;
    /// The player has closed the panel.
    engine::Signal<> closed;

    /// Fills the panel and shows it. The focus is the caller's to move.
    void Show();
    void Hide() const;

    /// Fills the controls from the store.
    void OpenSettings();
    void CloseSettings() {}

    void SetMusic() const;
    void SetVolume() const;
    void SetSpeedXY() const;
    void SetSpeedZ() const;
    void SetSpeedCursor() const;
    void SetZoom();

    void SetMeasure(bool value) const;
    void SetDate(bool value) const;
    void SetTheme(bool value) const;
    void SetLangCitiy(bool value) const;
    void SetDisplay(bool /*value*/) {}
    void SetLang(int index) const;

    static void OpenUrl(const std::string& address);
    static void PlayBtnSound();

    /// Writes the settings into the save file if the panel was used in this run, so that they are kept even
    /// when no game is saved afterwards. Called as the program ends.
    static void KeepForNextRun();

private:
    void ShowSliders();
    void ShowLanguage() const;
};

/// Adds the panel, hidden, to the top of a canvas. The caller sets `music` and listens to the signals.
Settings& BuildSettingsPanel(engine::Object& canvas);

}  // namespace airline
