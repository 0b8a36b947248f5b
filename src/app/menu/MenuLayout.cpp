/*
 * Builds the menu's canvas and wires its controls to Menu. The layout binds buttons, labels and
 * dialogs to Menu's handles, through which Menu later sets texts, highlights and focus; the clicks
 * call back into Menu. Each dialog has one way back, shared by its refusing button and the dialog
 * itself, that hides it and returns the focus to the button in the main column. The settings panel
 * is added last, because it hooks into a button that the canvas has to provide first.
 */
#include "app/menu/MenuLayout.h"

#include "app/settings/Settings.h"
#include "app/text/Keys.h"
#include "app/widgets/CanvasOrder.h"
#include "engine/platform/Device.h"

namespace airline {
namespace {

using Kind = ui::Button::Kind;

constexpr float kDialogWidth = 520;

ui::Node MenuButton(std::string_view icon, const char* key, ui::Action onClick) {
    return ui::Pressable(Kind::Normal, {ui::Icon(icon, 24), ui::Word(key).Font(ui::font::kSubheading)},
                         std::move(onClick))
        .Height(56)
        .Pad(20, 0)
        .Gap(ui::kPadding)
        .Justify(ui::Align::Start);
}

// Both texts start empty; Menu::UpdateLang fills them, and does so again whenever the language
// changes.
ui::Node Footer(Menu& menu) {
    return ui::Row({
                       ui::Icon("schedule", 16).Ink(ui::color::kSecondary),
                       ui::Word(text::kMenuPlayTime).Ink(ui::color::kSecondary),
                       ui::Text().Font(ui::font::kStrong).Bind(menu.textPlayTime),
                       ui::Space(),
                       ui::Text().Ink(ui::color::kMuted).Bind(menu.textVersion),
                   })
        .Gap(6);
}

// Three of these buttons have a second role: `newGameSelect`, `closeSettings` and
// `closeQuitSelect` are where the focus returns when their panels close. New game only opens the
// choice of mode; the game starts from there.
ui::Node MainColumn(Menu& menu, ui::Action openSettings, ui::Action askToQuit) {
    const ui::Node buttons =
        ui::Column(
            {
                MenuButton("play_arrow", text::kMenuContinue, [&menu] { menu.Continue(); })
                    .Bind(menu.btnContinue),
                MenuButton("flight_takeoff", text::kMenuNewGame, [&menu] { menu.OpenSelectMode(); })
                    .Bind(menu.newGameSelect),
                MenuButton("settings", text::kMenuSettings, std::move(openSettings)).Bind(menu.closeSettings),
                MenuButton("power_settings_new", text::kMenuQuit, std::move(askToQuit))
                    .Bind(menu.closeQuitSelect),
            })
            .Gap(ui::kGap)
            .Width(304);
    // The footer gets the buttons' width of 304 as its minimum, so the two line up at both edges
    // unless the footer's text needs more.
    return ui::Column({ui::Space().Grow(2), ui::Word(text::kGameTitle).Font(ui::font::kTitle),
                       ui::Stack().Height(36), buttons, ui::Space(), Footer(menu).MinWidth(304)})
        .Items(ui::Align::Start)
        .Pad({96, 0, 0, 44})
        .At(ui::Align::Start, ui::Align::Stretch);
}

// Both answers grow, so they fill the row together whatever the length of their words. The first
// one stands first in the row.
ui::Node Answers(ui::Node no, ui::Node yes) {
    return ui::Row({std::move(no.Grow()), std::move(yes.Grow())}).Gap(ui::kGap);
}

// `mode` is captured by value because the click comes long after this call has returned. The click
// only marks the card and shows its description; the start button confirms the choice.
ui::Node ModeCard(Menu& menu, std::string_view icon, const char* key, Menu::Mode mode) {
    return ui::Pressable(Kind::Card, {ui::Icon(icon, 32), ui::Word(key).Font(ui::font::kSubheading)},
                         [&menu, mode] { menu.OnSelectMode(mode); })
        .Flowing(ui::Flow::Column)
        .Height(104);
}

ui::Node ModeDialog(Menu& menu) {
    // Hides the dialog before the focus moves, so the focus goes back to the new game button with
    // nothing over it. CloseNewGamePanel also forgets a mode that was picked.
    const auto back = [&menu] {
        menu.CloseMode();
        menu.CloseNewGamePanel();
    };
    // Binding the two cards lets Menu::ShowMode mark exactly one as selected. The text below them
    // keeps a height of at least 60, which steadies the dialog when the descriptions differ in
    // length.
    return ui::Dialog(
               kDialogWidth,
               {
                   ui::Heading(text::kChooseMode),
                   Answers(
                       ModeCard(menu, "flight", text::kModeNormal, Menu::kNormal).Bind(menu.btnNormalMode),
                       ModeCard(menu, "beach_access", text::kModeRelaxing, Menu::kRelaxing)
                           .Bind(menu.btnRelaxingMode)),
                   ui::Text().Ink(ui::color::kSecondary).Wrapped().MinHeight(60).Bind(menu.textMode),
                   Answers(ui::TextButton(text::kMenuBack, back),
                           ui::MainButton(text::kModeStart, [&menu] { menu.BtnClickMode(); })),
               },
               back)
        .With([&menu](ui::Element& dialog) { menu.panelMode = dialog.Owner(); });
}

// The focus lands on No through `newGameSelectable`, so confirming without moving keeps the saved
// game. Yes calls NewGame with false: the question is answered, and the mode picked earlier is
// still held by Menu.
ui::Node ReplaceGameDialog(Menu& menu) {
    const auto back = [&menu] {
        menu.panelStartNewGame->SetActive(false);
        menu.CloseNewGamePanel();
    };
    return ui::Dialog(kDialogWidth,
                      {
                          ui::Heading(text::kReplaceGameTitle),
                          ui::Note(text::kReplaceGameWarning),
                          Answers(ui::TextButton(text::kNo, back).Bind(menu.newGameSelectable),
                                  ui::MainButton(text::kYes, [&menu] { menu.NewGame(false); })),
                      },
                      back)
        .With([&menu](ui::Element& dialog) { menu.panelStartNewGame = dialog.Owner(); });
}

// Here the focus lands on Yes, unlike in the dialog that replaces a game. This dialog is bound as
// an element, since it is opened and closed with Show and Hide rather than by switching its
// object.
ui::Node QuitDialog(Menu& menu) {
    const auto back = [&menu] {
        menu.panelQuit->Hide();
        menu.CloseQuitPanel();
    };
    return ui::Dialog(kDialogWidth,
                      {ui::Heading(text::kQuitTitle),
                       Answers(ui::TextButton(text::kNo, back),
                               ui::MainButton(text::kYes, &Menu::Quit).Bind(menu.panelQuitSelect))},
                      back)
        .Bind(menu.panelQuit);
}

// Needs the finished canvas, for `closeSettings` is used at once. A click on that button then does
// two things: the action given in the layout moves the focus to the volume slider, and the one
// connected here shows the panel.
void AddSettings(Menu& menu, engine::Object& canvas) {
    Settings& settings = BuildSettingsPanel(canvas);
    settings.music = menu.music;
    settings.languageChanged.Connect(menu, [&menu] { menu.UpdateLang(); });
    settings.closed.Connect(menu, [&menu] { menu.CloseSettingsPanel(); });
    menu.panelSettings = settings.sliderVolume;
    menu.closeSettings->onClick.Connect(settings, [&settings] { settings.Show(); });
}

}  // namespace

MenuScreen BuildMenu(engine::Object& scene) {
    engine::Object& object = scene.AddChild("Menu");
    auto& menu = object.Add<Menu>();
    menu.music = object.Add<engine::AudioSource>();
    menu.version = engine::Device::Version();

    // Shows the dialog first, so that the button to be focused is visible by then.
    const auto askToQuit = [&menu] {
        menu.panelQuit->Show();
        menu.OpenQuitPanel();
    };
    MenuScreen screen{menu};
    ui::Screen(canvas_order::kScene,
               {
                   MainColumn(
                       menu, [&menu] { menu.OpenSettingsPanel(); }, askToQuit),
                   ui::Row().Pad(20).At(ui::Align::End, ui::Align::Start).Bind(screen.corner),
                   ModeDialog(menu),
                   ReplaceGameDialog(menu),
                   QuitDialog(menu),
               })
        .Bind(screen.canvas)
        .BuildOn(object);
    AddSettings(menu, object);
    return screen;
}

}  // namespace airline
