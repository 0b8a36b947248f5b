/*
 * Lays out the inbox of problems and the court page, and ties their controls to ProblemsPanel.
 * BuildProblems adds that component first, so that the nodes can bind their elements to its
 * members and their callbacks can call it by reference. The rows come from the two Create
 * functions, which use ProblemRow and CourtRow, and these share the frame of MessageRow.
 */
#include "app/text/Keys.h"
#include "globe/pointer/CheckUIRaycast.h"
#include "screens/common/ListPage.h"
#include "screens/filters/FilterContinent.h"
#include "screens/filters/FilterDropdown.h"
#include "screens/filters/FiltersAirplaneLevelUI.h"
#include "screens/filters/SearchPanel.h"
#include "screens/game/GameUI.h"
#include "screens/game/ScreenLayers.h"
#include "screens/problems/ProblemCourtUI.h"
#include "screens/problems/ProblemUIItem.h"
#include "screens/problems/ProblemsPanel.h"

namespace airline {
namespace {

constexpr int kCityLevels = 5;
// Shared by the answers and the court buttons, which keeps their columns even whatever the
// captions say.
constexpr float kButtonWidth = 170;
/// The kind filter and the search give way before the level buttons do, when a panel beside this one
/// narrows the inbox.
constexpr float kDropdownNarrowest = 180;
constexpr float kSearchNarrowest = 140;
constexpr float kDropdownWidest = 280;

// The height is a minimum, so a row can grow with a text that wraps.
ui::Node MessageRow(ui::Nodes cells) {
    return ui::Row(std::move(cells))
        .MinHeight(68)
        .Pad(ui::kPadding, ui::kGap)
        .Gap(ui::kGap)
        .Surface(ui::kCardBox);
}

// No words are given here: the caption is bound so that they can be filled in later, and the
// caller binds the button itself.
ui::Node Answer(ui::Ref<ui::Label>& caption, ui::Action onClick) {
    return ui::Pressable(ui::Button::Kind::Normal, {ui::Text().Font(ui::font::kStrong).Bind(caption)},
                         std::move(onClick))
        .Width(kButtonWidth);
}

// The whole node is bound to row.parent, which is what ApplyFilters shows and hides. The buttons
// capture the row by reference, so it has to live as long as they do.
ui::Node ProblemRow(ProblemUIItem& row) {
    const auto enableLinks = [](ui::Label& label) {
        GameUI::FollowLinks(label);
        label.Owner().Add<CursorTarget>(CursorTarget::Kind::ProblemRow);
    };
    // panel1 holds both answers, so they can be hidden together as well as one by one through btn1
    // and btn2.
    return MessageRow({ui::Icon("warning", 24).Bind(row.icon),
                       ui::Text().Wrapped().Grow().Bind(row.text).With<ui::Label>(enableLinks),
                       ui::Row({Answer(row.txtBtn1, [&row] { row.Btn1(); }).Bind(row.btn1),
                                Answer(row.txtBtn2, [&row] { row.Btn2(); }).Bind(row.btn2)})
                           .Bind(row.panel1)})
        .Bind(row.parent);
}

// Unlike a problem's answers, both buttons have fixed captions, so only the buttons are bound.
ui::Node CourtRow(ProblemCourtUI& row) {
    return MessageRow(
        {ui::Icon("gavel", 24).Ink(ui::color::kSecondary),
         ui::Column({ui::Text().Wrapped().Bind(row.text),
                     ui::Text().Wrapped().Ink(ui::color::kSecondary).Bind(row.textClaimed)})
             .Grow(),
         ui::TextButton(text::kCourtPayAll, [&row] { row.BtnOne(); }).Width(kButtonWidth).Bind(row.btnOne),
         ui::TextButton(text::kCourtContestAll, [&row] { row.BtnTwo(); })
             .Width(kButtonWidth)
             .Bind(row.btnTwo)});
}

ui::Node NoticesSwitch(ProblemsPanel& inbox) {
    // The ticked icon lies over the empty one, so showing or hiding toggleNotification is enough
    // to change the box.
    const ui::Node box =
        ui::Stack({ui::Icon("check_box_outline_blank"),
                   ui::Icon("check_box").Ink(ui::color::kAccent).Bind(inbox.toggleNotification)});
    return ui::Pressable(ui::Button::Kind::Flat, {box, ui::Word(text::kProblemsNotices)},
                         [&inbox] { inbox.ToggleN(); });
}

ui::Node Filters(ProblemsPanel& inbox) {
    const ui::Node search =
        SearchPanel::Layout(SearchPanel::TypePanel::Problems, inbox.searchPanel,
                            [&inbox](const std::string& text) { inbox.SearchCitiesInfo(text); })
            .Grow()
            .MinWidth(kSearchNarrowest);
    const ui::Node levels = FiltersAirplaneLevelUI::Layout(
        FiltersAirplaneLevelUI::Type::Problems, kCityLevels, inbox.citiesLevelFilter,
        [&inbox](const auto& actives) { inbox.LevelFilter(actives); });
    const ui::Node continents =
        FilterContinent::Layout(FilterContinent::TypePanel::Problems, inbox.filterContinent,
                                [&inbox](int value) { inbox.FilterContinent(value); })
            .Grow();
    const ui::Node clear = ui::TextButton(
        text::kProblemsClear, [&inbox] { inbox.HideAll(); }, "delete_sweep");
    // The dropdown and the search both grow, but the dropdown stops at 280 and leaves the rest to
    // the search. When the row narrows, they stop at 180 and 140.
    return ui::Column({ui::Row({FilterDropdown::Layout(inbox.filterDropdown)
                                    .Grow()
                                    .MinWidth(kDropdownNarrowest)
                                    .MaxWidth(kDropdownWidest),
                                search, levels})
                           .Gap(ui::kGap),
                       ui::Row({continents, clear})})
        .Gap(8);
}

}  // namespace

ProblemUIItem& ProblemUIItem::Create(engine::Object& list) {
    return MakeRow(list, "Problem", ProblemRow);
}

ProblemCourtUI& ProblemCourtUI::Create(engine::Object& list) {
    return MakeRow(list, "Case", CourtRow);
}

void BuildProblems(GameUI& screen, const ScreenLayers& layers) {
    auto& inbox = screen.Owner().Add<ProblemsPanel>();
    inbox.badge = screen.badgeProblems;
    const ui::Node tabs = ui::Tabs(
        {ui::Tab(ui::Word(text::kProblemsInbox), [&inbox] { inbox.Open(); }).Bind(inbox.btnMain),
         ui::Tab(ui::Word(text::kProblemsCourt), [&inbox] { inbox.OpenCourt(); }).Bind(inbox.btnCourt)});
    // Both pages sit in one panel and only the court page starts hidden, so the inbox is the page
    // in view until something switches them.
    ui::Panel(
        {ui::Header(ui::Heading(text::kRailProblems), {NoticesSwitch(inbox), tabs},
                    ui::CloseButton([&inbox] { inbox.Close(); }).Bind(inbox.btnClose)),
         ListPage(Filters(inbox), inbox.parent,
                  {ListNote(text::kProblemsNone, inbox.noteNoProblems),
                   ListNote(text::kProblemsNoMatch, inbox.noteNoMatch)})
             .Add(ui::Spinner(32).Floating(ui::Align::Center, ui::Align::Center).Hidden().Bind(inbox.loading))
             .Bind(inbox.panelMain),
         ListPage(ui::Note(text::kCourtNote), inbox.parentCourt, text::kCourtNone, inbox.noteNoCases)
             .Hidden()
             .Bind(inbox.panelCourt)})
        .Hidden()
        .Bind(inbox.panel)
        .Build(layers.panels->Owner());

    // Closing goes through a click on btnClose, so it takes the same path as the player's own
    // click.
    screen.SetMainPanel(MainPanel::Problems,
                        {inbox.panel, [&inbox] { inbox.Open(); }, [&inbox] { inbox.btnClose->Click(); }});
}

}  // namespace airline
