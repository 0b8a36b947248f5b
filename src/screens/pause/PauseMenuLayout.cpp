/*
 * Builds the pause menu's dialogs and ties them to one PauseMenu component on the screen's object.
 * The buttons call methods of that component, and Bind hands it the panels and buttons that it
 * later shows, hides, disables or gives the focus. The dialogs are built once, up front, so
 * pausing and saving only switch them on and off. The settings panel is joined to the menu through
 * a callback and signals.
 */
#include "app/settings/Settings.h"
#include "app/text/Keys.h"
#include "screens/game/GameUI.h"
#include "screens/pause/PauseMenu.h"
#include "sim/TimeController.h"

namespace airline {
namespace {

ui::Node Choices(PauseMenu& menu) {
    // Shared by the button and the dialog's own close action, so both ways out restart the world
    // through Pause.
    const auto resume = [&menu] { menu.Pause(false); };
    return ui::Dialog(
               340,
               {
                   ui::Heading(text::kPauseTitle).Centered(),
                   ui::Column({
                                  ui::MainButton(text::kPauseResume, resume, "play_arrow")
                                      .Bind(menu.selectBtnResume),
                                  ui::TextButton(
                                      text::kPauseSave, [&menu] { menu.BtnSave(true); }, "save")
                                      .Bind(menu.btnSaveInPause),
                                  ui::TextButton(
                                      text::kMenuSettings, [&menu] { menu.OpenSettingsPanel(); }, "settings")
                                      .Bind(menu.selectBtnSettings),
                                  ui::TextButton(
                                      text::kPauseToMenu, [&menu] { menu.BtnToMenu(); }, "exit_to_app"),
                              })
                       .Gap(ui::kGap),
                   ui::Note(text::kPauseUnsavedWarning).Font(ui::font::kSmall).Wrapped().Centered(),
               },
               resume)
        .Bind(menu.panelPause);
}

// One shape for both results of a save. Each call binds its own button to ok, because both dialogs
// exist at the same time and FinishSave focuses the one it shows.
ui::Node Outcome(PauseMenu& menu, std::string_view icon, ui::Color color, const char* key,
                 ui::Ref<ui::Selectable>& ok) {
    const auto close = [&menu] { menu.CloseSavePanel(); };
    return ui::Dialog(
        420,
        {
            ui::Row({ui::Icon(icon, 32).Ink(color), ui::Word(key).Wrapped().Grow()}).Gap(ui::kPadding),
            ui::MainButton(text::kClose, close).Bind(ok),
        },
        close);
}

}  // namespace

void BuildPauseMenu(GameUI& screen, const ScreenLayers& layers) {
    auto& menu = screen.Owner().Add<PauseMenu>();
    screen.pauseMenu = menu;
    engine::Object& dialogs = layers.dialogs->Owner();
    Choices(menu).Build(dialogs);

    Settings& settings = BuildSettingsPanel(dialogs);
    menu.settings = settings;
    // Reads the panel at the moment of the call, so the answer follows a save as it starts and
    // ends.
    settings.isSaving = [&menu] { return menu.panelSavingInPause->IsShown(); };
    settings.closed.Connect([&menu] { menu.CloseSettingsPanel(); });
    const auto updateDate = [] { TimeController::instance->UpdateDate(); };
    settings.dateOrderChanged.Connect(updateDate);
    settings.languageChanged.Connect(updateDate);

    Outcome(menu, "check_circle", ui::color::kGain, text::kPauseSaved, menu.selectBtnSaveOk)
        .Bind(menu.panelSaved)
        .Build(dialogs);
    Outcome(menu, "error", ui::color::kRed, text::kPauseSaveFailed, menu.selectBtnSaveFailedOk)
        .Bind(menu.panelSaveFailed)
        .Build(dialogs);
    // Has no button and an empty close action: FinishSave takes it down, and until then Pause and
    // BtnToMenu do nothing.
    ui::Dialog(280,
               {ui::Row({ui::Spinner(), ui::Word(text::kPauseSaving).Font(ui::font::kSubheading)})
                    .Gap(ui::kGap)
                    .Justify(ui::Align::Center)},
               {})
        .Bind(menu.panelSavingInPause)
        .Build(dialogs);
}

}  // namespace airline
