/*
 * Lays out the settings panel and connects its controls to the methods of Settings. Small helpers
 * make the rows, each binding its control to a handle in the panel and passing changes on to a
 * setter. BuildSettingsPanel adds the component first, then builds the settings dialog and the
 * credits dialog around it. No stored values are read here: the controls get them when the panel
 * is opened.
 */
#include "app/SettingKeys.h"
#include "app/settings/Credits.h"
#include "app/settings/Settings.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/widgets/UISelectAlwaysJoystic.h"
#include "engine/math/Checked.h"

namespace airline {
namespace {

// Shared by all rows, so that the controls begin at the same place.
constexpr float kNameWidth = 180;

ui::Node Line(const char* key, ui::Node control) {
    return ui::Row({ui::Word(key).Wrapped(2).Width(kNameWidth), std::move(control.Grow())});
}

// The new value is dropped, because the setters read it from the slider through the panel's
// handle. The binding is therefore needed for changes to be stored.
ui::Node SliderLine(const char* key, setting::Range range, ui::Ref<ui::Slider>& slider, ui::Action onChange) {
    return Line(key,
                ui::Range(range.lowest, range.highest, range.usual, [onChange = std::move(onChange)](float) {
                    onChange();
                }).Bind(slider));
}

// The order is fixed: buttons[0] means false and buttons[1] true, which is how Settings shows the
// stored choice.
ui::Node SwitchLine(const char* key, ui::Node off, ui::Node on, Settings::Switch& buttons,
                    const std::function<void(bool)>& onChoice) {
    return Line(
        key, ui::Tabs({
                 ui::Tab(std::move(off), [onChoice] { onChoice(false); }).Pad(8, 0).Grow().Bind(buttons[0]),
                 ui::Tab(std::move(on), [onChoice] { onChoice(true); }).Pad(8, 0).Grow().Bind(buttons[1]),
             }));
}

// The handlers hold the panel by reference, so it must live as long as the controls do. It sits on
// the object that they are built on.
ui::Node Sliders(Settings& panel) {
    return ui::Column({
        ui::Caption(text::kSettingsSound),
        SliderLine(text::kSettingsVolume, setting::kVolumeRange, panel.sliderVolume,
                   [&panel] { panel.SetVolume(); }),
        SliderLine(text::kSettingsMusic, setting::kMusicVolumeRange, panel.sliderMusic,
                   [&panel] { panel.SetMusic(); }),
        ui::Stack().Height(ui::kGap),
        ui::Caption(text::kSettingsControls),
        SliderLine(text::kSettingsRotationSpeed, setting::kRotationSpeedRange, panel.sliderSpeedXY,
                   [&panel] { panel.SetSpeedXY(); }),
        SliderLine(text::kSettingsRollSpeed, setting::kRollSpeedRange, panel.sliderSpeedZ,
                   [&panel] { panel.SetSpeedZ(); }),
        SliderLine(text::kSettingsZoomSpeed, setting::kZoomSpeedRange, panel.sliderZoom,
                   [&panel] { panel.SetZoom(); }),
        SliderLine(text::kSettingsCursorSpeed, setting::kCursorSpeedRange, panel.sliderSpeedCursor,
                   [&panel] { panel.SetSpeedCursor(); }),
    });
}

// In each row the first option is stored as 0 and the second as 1: kilometres are 0 and miles are
// 1. Swapping two options would turn round the meaning of settings already stored. The date
// options start without text, which Settings fills in for the current language.
ui::Node Switches(Settings& panel) {
    return ui::Column({
                          ui::Caption(text::kSettingsDisplay),
                          SwitchLine(text::kSettingsDistances, ui::Word(text::kSettingsKilometres),
                                     ui::Word(text::kSettingsMiles), panel.btnsMeasure,
                                     [&panel](bool on) { panel.SetMeasure(on); }),
                          SwitchLine(text::kSettingsDate, ui::Text().Bind(panel.leftDate),
                                     ui::Text().Bind(panel.rightDate), panel.btnsDate,
                                     [&panel](bool on) { panel.SetDate(on); }),
                          SwitchLine(text::kSettingsPlaceNames, ui::Word(text::kSettingsTranslated),
                                     ui::Word(text::kSettingsUntranslated), panel.btnsLangCity,
                                     [&panel](bool on) { panel.SetLangCitiy(on); }),
                          SwitchLine(text::kSettingsTheme, ui::Word(text::kSettingsThemeNight),
                                     ui::Word(text::kSettingsThemeDay), panel.btnsTheme,
                                     [&panel](bool on) { panel.SetTheme(on); }),
                      })
        .Gap(ui::kGap);
}

// The names must be in the order of LocalizationManager::keys, because a button's index goes to
// SetLang and picks the key there. Taking the type from `keys` keeps the sizes equal, so more
// names than keys do not compile.
ui::Node Languages(Settings& panel) {
    // Each in its own words, so that a player lost in a strange language finds the way back.
    constexpr decltype(LocalizationManager::keys) kNames = {"English", "Русский",   "日本語",   "Deutsch",
                                                            "Español", "Português", "Français", "Italiano",
                                                            "한국어",  "简体中文"};
    // Sized in full beforehand, since Bind is given references to the elements and growing the
    // vector later would move them.
    panel.btnsLang.resize(kNames.size());
    ui::Node grid = ui::Grid(180).Gap(4);
    for (int i = 0; i < engine::Count(kNames); ++i) {
        // The index is captured by value, as each button needs its own and the loop variable is
        // gone by the time of a press.
        grid.Add(ui::Tab(ui::Text(std::string(kNames.at(i))), [&panel, i] {
                     panel.SetLang(i);
                 }).Bind(panel.btnsLang.at(i)));
    }
    return ui::Card({ui::Caption(text::kSettingsLanguage), grid}).Gap(8);
}

}  // namespace

// Everything is made inside `build`, which runs on the panel's new object. The component has to be
// added there before any node, because the nodes bind to its fields.
Settings& BuildSettingsPanel(engine::Object& canvas) {
    const auto build = [](engine::Object& object) {
        auto& panel = object.Add<Settings>();
        const auto close = [&panel] { panel.Hide(); };
        // Opens or closes the credits and moves the focus along: to their close button when they
        // appear, and back to the panel's own when they go. The dialog is made active before its
        // button is selected.
        const auto showCredits = [&panel](bool isShown) {
            panel.creditPanel->SetActive(isShown);
            panel.StartRoutine(_Select(isShown ? panel.btnCloseCredits : panel.btnClose));
        };

        // The handlers here take copies of `close` and `showCredits`, which are locals and end
        // with this function.
        const ui::Node header =
            ui::Header(ui::Heading(text::kMenuSettings),
                       {ui::TextButton(
                           text::kMenuCredits, [showCredits] { showCredits(true); }, "info")},
                       ui::CloseButton(close).Bind(panel.btnClose));
        const ui::Node controls =
            ui::Row({ui::Card({Sliders(panel)}).Grow(), ui::Card({Switches(panel)}).Grow()})
                .Gap(ui::kGap)
                .Items(ui::Align::Stretch);
        ui::Node credits = CreditsDialog(panel.btnCloseCredits, [showCredits] { showCredits(false); });
        // Keeps the object of the credits dialog, which showCredits switches on and off.
        credits.With([&panel](ui::Element& dialog) { panel.creditPanel = dialog.Owner(); });

        // The stack as a whole starts hidden, on the object that Settings::Show makes active. The
        // settings dialog inside is shown at once, so it appears together with the stack, while
        // the credits wait for their button.
        ui::Stack(
            {ui::Dialog(1060, {header, controls, Languages(panel)}, close).With([](ui::Element& dialog) {
                 dialog.Show();
             }),
             credits})
            .Hidden()
            .BuildOn(object);
    };
    // Returns the component that `build` added, so the caller can set the music source and connect
    // the signals.
    return engine::Build(canvas, "Settings", build).Get<Settings>();
}

}  // namespace airline
