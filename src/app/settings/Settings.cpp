/*
 * Moves settings between the player's store and the controls of the settings panel. Opening the
 * panel fills each control from the store; after that, each handler stores the new value and,
 * where needed, applies it or emits a signal. The switches share Choose and ShowStored, so they
 * show what the store holds. A flag for the whole program remembers that the panel was opened, and
 * KeepForNextRun looks at it when the settings are to be written to the save file.
 */
#include "app/settings/Settings.h"

#include "app/SettingKeys.h"
#include "app/analytics/MyAnalytics.h"
#include "app/save/PlayerSave.h"
#include "app/save/PlayerSaveFile.h"
#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "engine/platform/Device.h"
#include "engine/scene/StaticReset.h"

namespace airline {
namespace {

constexpr int kSampleDay = 23;

/// Neither the mode nor the play time is among them: those belong with the saved game.
constexpr std::array kKeptKeys = {
    setting::kFirstRunDone,       setting::kMusicVolume, setting::kVolume,       setting::kRotationSpeed,
    setting::kRollSpeed,          setting::kZoomSpeed,   setting::kCursorSpeed,  setting::kMeasure,
    setting::kDateOrder,          setting::kTheme,       setting::kCityLanguage, setting::kLanguageIndex,
    LocalizationManager::kSaveKey};

// Outside the class because KeepForNextRun is static and has no panel to ask.
bool wasOpened = false;

const engine::StaticReset reset([] { wasOpened = false; });

void Store(std::string_view key, const ui::Slider& slider) {
    PlayerSave::SetFloat(key, slider.Value());
}

// A stored 0 counts as never set, and the slider's present value takes its place.
void StoreIfNeverSet(std::string_view key, const ui::Slider& slider) {
    if (PlayerSave::GetFloat(key) == 0) Store(key, slider);
}

void ShowStored(std::string_view key, ui::Slider& slider) {
    slider.SetValue(PlayerSave::GetFloat(key));
}

// Just 1 means on. The button for the other choice stays pressable: with 1 stored, buttons[0] can
// be pressed and buttons[1] cannot.
void ShowStored(std::string_view key, const Settings::Switch& buttons) {
    const bool isOn = PlayerSave::GetInt(key) == 1;
    buttons[0]->SetInteractable(isOn);
    buttons[1]->SetInteractable(!isOn);
}

// The value must be stored first, since ShowStored reads it back.
void Choose(std::string_view key, const Settings::Switch& buttons, bool value) {
    PlayerSave::SetInt(key, value ? 1 : 0);
    ShowStored(key, buttons);
    Settings::PlayBtnSound();
}

}  // namespace

// The controls are filled before the panel appears. During a save it still appears, with the
// controls as they were.
void Settings::Show() {
    OpenSettings();
    Owner().SetActive(true);
}

// The signal comes last, so listeners find the panel already inactive.
void Settings::Hide() const {
    Owner().SetActive(false);
    closed.Emit();
}

void Settings::OpenSettings() {
    // Without a callback there is nothing to wait for. Leaving here also leaves wasOpened as it
    // was.
    if (isSaving && isSaving()) return;
    wasOpened = true;
    ShowSliders();
    ShowStored(setting::kMeasure, btnsMeasure);
    ShowStored(setting::kDateOrder, btnsDate);
    ShowStored(setting::kTheme, btnsTheme);
    ShowStored(setting::kCityLanguage, btnsLangCity);
    ShowLanguage();
}

void Settings::ShowSliders() {
    // Must come before the sliders are set, so that a call of SetZoom caused by the filling stores
    // nothing.
    isInit = false;
    ShowStored(setting::kMusicVolume, *sliderMusic);
    // Storing first means that a key without a value shows the slider's own setting instead of 0.
    // The music volume is not in this loop, so a stored 0 stays 0 there.
    for (const auto& [key, slider] : {std::pair{setting::kVolume, sliderVolume},
                                      {setting::kRotationSpeed, sliderSpeedXY},
                                      {setting::kRollSpeed, sliderSpeedZ},
                                      {setting::kZoomSpeed, sliderZoom}}) {
        StoreIfNeverSet(key, *slider);
        ShowStored(key, *slider);
    }
    ShowStored(setting::kCursorSpeed, *sliderSpeedCursor);
    StoreIfNeverSet(setting::kCursorSpeed, *sliderSpeedCursor);
    // Set here as well, in case SetZoom was not called during the filling; otherwise the player's
    // first change would be lost.
    isInit = true;
}

// The button of the current language is the one that cannot be pressed. `at` throws if there are
// more buttons than keys.
void Settings::ShowLanguage() const {
    const std::string& lang = LocalizationManager::lang;
    for (std::size_t i = 0; i < btnsLang.size(); ++i)
        btnsLang[i]->SetInteractable(lang != LocalizationManager::keys.at(i));

    const std::string suffix =
        lang == "JP_jp" || lang == "KO_ko" ? LocalizationManager::GetWord(text::kDaySuffix) : "";
    const std::string month = LocalizationManager::GetWord(text::Month(1));
    // The two date buttons show the same day in either order. With the month's word M they read "
    // 23 M" and "M 23"; in Japanese and Korean the suffix follows the number.
    leftDate->SetText(fmt::format(" {}{} {}", kSampleDay, suffix, month));
    rightDate->SetText(fmt::format("{} {}{}", month, kSampleDay, suffix));
}

void Settings::SetMusic() const {
    // The music source is optional; the volume is stored either way.
    if (music) music->volume = sliderMusic->Value();
    Store(setting::kMusicVolume, *sliderMusic);
}

void Settings::SetVolume() const {
    SoundManager::SetMasterVolume(sliderVolume->Value());
    Store(setting::kVolume, *sliderVolume);
}

void Settings::SetSpeedXY() const {
    Store(setting::kRotationSpeed, *sliderSpeedXY);
}

void Settings::SetSpeedZ() const {
    Store(setting::kRollSpeed, *sliderSpeedZ);
}

void Settings::SetSpeedCursor() const {
    Store(setting::kCursorSpeed, *sliderSpeedCursor);
}

void Settings::SetZoom() {
    // exchange gives the old value: a call while the flag is false just sets it, and later calls
    // store.
    if (std::exchange(isInit, true)) Store(setting::kZoomSpeed, *sliderZoom);
}

void Settings::SetMeasure(bool value) const {
    Choose(setting::kMeasure, btnsMeasure, value);
}

void Settings::SetDate(bool value) const {
    Choose(setting::kDateOrder, btnsDate, value);
    // Sent after storing, so a listener that reads the store gets the new order.
    dateOrderChanged.Emit();
}

void Settings::SetTheme(bool value) const {
    Choose(setting::kTheme, btnsTheme, value);
}

void Settings::SetLangCitiy(bool value) const {
    Choose(setting::kCityLanguage, btnsLangCity, value);
}

void Settings::SetLang(int index) const {
    // `at` throws on a bad index before anything has changed.
    const std::string_view code = LocalizationManager::keys.at(index);
    LocalizationManager::SetLang(code);
    PlayerSave::SetInt(setting::kLanguageIndex, index);
    languageChanged.Emit();
    // Must follow SetLang, because the sample dates and the pressable buttons depend on the new
    // language.
    ShowLanguage();
    MyAnalytics::SendEvent("languages_use", {{"key", code}});
}

void Settings::OpenUrl(const std::string& address) {
    engine::Use<engine::Device>().OpenUrl(address);
    PlayBtnSound();
}

void Settings::PlayBtnSound() {
    SoundManager::PlayClick();
}

void Settings::KeepForNextRun() {
    if (wasOpened) engine::Guarded([] { PlayerSaveFile::SaveKeys(kKeptKeys); });
}

}  // namespace airline
