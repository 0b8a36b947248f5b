/*
 * Builds the warning of debt and the dialogs for a won and a lost game, and binds them to
 * EndingPanels, which decides when they appear. The warning goes into the hud layer and the
 * dialogs into their own.
 */
#include "app/text/Keys.h"
#include "screens/company/EndingPanels.h"
#include "screens/game/GameUI.h"
#include "screens/game/ScreenLayers.h"

namespace airline {
namespace {

ui::Node Warning(EndingPanels& endings) {
    // The warning has no button: it comes and goes with the balance checks alone.
    return ui::Row({ui::Icon("warning"),
                    ui::Word(text::kBankruptcyWarning).Font(ui::font::kStrong).Wrapped().Grow()})
        .Size(320, 54)
        .Pad(ui::kGap, 0)
        .Ink(ui::color::kOrange)
        .Surface({ui::color::kOrangeTint, ui::kPanelRadius, ui::color::kOrange, 1})
        .At(ui::Align::Center, ui::Align::Start)
        .Hidden()
        .Bind(endings.panelBankruptcyWarning);
}

ui::Node Lost(EndingPanels& endings, GameUI& screen) {
    // The column bound to parentLose starts empty and receives the report's cards from
    // ShowLastFigures. The dialog's closing action is the empty BtnLoseGame, which leaves the
    // button to the menu as the way out.
    return ui::Dialog(440,
                      {ui::Column({ui::Heading(text::kBankruptTitle).Ink(ui::color::kRed),
                                   ui::Note(text::kBankruptText)})
                           .Gap(4),
                       ui::Column().Gap(8).Bind(endings.parentLose),
                       ui::MainButton(text::kPauseToMenu, [&screen] { screen.BtnToMenu(); })
                           .Bind(screen.selectBtnLoseMenu)},
                      EndingPanels::BtnLoseGame)
        .Bind(endings.panelLoseGame);
}

ui::Node Won(EndingPanels& endings) {
    // Used for both the button and the dialog's own closing action, so either one returns to the
    // game.
    const auto playOn = [&endings] { endings.panelWin->Hide(); };
    ui::Node stars = ui::Row().Justify(ui::Align::Center).Ink(ui::color::kAccent);
    for (const float size : {40.0f, 64.0f, 40.0f}) stars.Add(ui::Icon("star", size));
    return ui::Dialog(440,
                      {stars, ui::Word(text::kWinTitle).Font(ui::font::kFigure).Centered(),
                       ui::Note(text::kWinText).Centered(),
                       ui::MainButton(text::kWinPlayOn, playOn).Bind(endings.btnPlayOn)},
                      playOn)
        .Bind(endings.panelWin);
}

}  // namespace

void BuildEndings(GameUI& screen, const ScreenLayers& layers) {
    auto& endings = screen.Owner().Add<EndingPanels>();
    Warning(endings).Build(layers.hud->Owner());
    Won(endings).Build(layers.dialogs->Owner());
    Lost(endings, screen).Build(layers.dialogs->Owner());
    // Comes after Build, when panelLoseGame is bound. The winning dialog and the warning are not
    // counted.
    screen.CountAsPanel(endings.panelLoseGame);
}

}  // namespace airline
