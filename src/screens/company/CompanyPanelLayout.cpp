/*
 * Builds the report's widgets and binds them to the fields of CompanyPanel, whose Fill writes the
 * figures later. BuildCompany adds the two components first, because the layout functions bind
 * into them. It then puts the report and the challenges under one header, builds the whole tree
 * into the layer of panels and registers it with the screen. Colours and visibility set here are
 * starting values where CompanyPanel changes them.
 */
#include "app/text/Keys.h"
#include "globe/pointer/MoveToCursor.h"
#include "screens/common/ProfitChart.h"
#include "screens/company/ChalengesPanel.h"
#include "screens/company/CompanyPanel.h"
#include "screens/company/LawyerStatUI.h"
#include "screens/filters/FiltersAirplaneLevelUI.h"
#include "screens/game/GameUI.h"
#include "screens/game/ScreenLayers.h"

namespace airline {
namespace {

using Form = ui::Label::Form;

// Shared by the balance card on the left and the row of level and totals on the right, so that the
// cards below them start at the same height.
constexpr float kTopRowHeight = 92;
constexpr float kAccountsWidth = 306;

ui::Node Arrow(std::string_view icon, ui::Color ink, ui::Color tint) {
    // Half the side as corner radius, 16 for 32, turns the square into a disc.
    constexpr float kSize = 32;
    // Both arrows start hidden, until ArrowUpdate picks one of them.
    return ui::Row({ui::Icon(icon).Ink(ink)})
        .Size(kSize, kSize)
        .Justify(ui::Align::Center)
        .Surface({tint, kSize / 2})
        .Hidden();
}

ui::Node BalanceCard(CompanyPanel& report) {
    // SetLine writes the balance together with its name. The caption already gives that name, so
    // the label is set to show the value alone.
    return ui::Card(
               {ui::Caption(text::kBalance),
                ui::Row(
                    {ui::Text().Font(ui::font::kFigure).Showing(Form::ValueOnly).Grow().Bind(report.balance),
                     Arrow("arrow_upward", ui::color::kGain, ui::color::kGainTint).Bind(report.arrowUp),
                     Arrow("arrow_downward", ui::color::kOrange, ui::color::kOrangeTint)
                         .Bind(report.arrowDown)})})
        .Height(kTopRowHeight)
        .Justify(ui::Align::Center)
        .Bind(report.cardBalance);
}

// The fixed width of the name lets both bars begin at the same place, however long the words are.
ui::Node LevelBar(const char* key, ui::Ref<ui::Image>& bar) {
    return ui::Row({ui::Word(key).Font(ui::font::kSmall).Ink(ui::color::kSecondary).Width(72),
                    ui::Bar(ui::color::kAccent).Grow().Bind(bar)})
        .Height(20);
}

ui::Node LevelCard(CompanyPanel& report) {
    const ui::Node badge =
        ui::Column(
            {ui::Word(text::kLevel).Font(ui::font::kSmall).Centered(),
             ui::Text().Font(ui::font::kFigure).Centered().Showing(Form::ValueOnly).Bind(report.level)})
            .Size(64, 62)
            .Pad(4, 0)
            .Justify(ui::Align::Center)
            .Ink(ui::color::kAccent)
            .Surface({ui::color::kSelected, ui::kControlRadius, ui::color::kSelectedBorder, 1});
    const ui::Node bars = ui::Column({ui::Caption(text::kReportToNextLevel),
                                      LevelBar(text::kReportTrafficBar, report.imgToNextLevel),
                                      LevelBar(text::kAssets, report.imgToNextLevelAssets)})
                              .Gap(3)
                              .Grow()
                              .Bind(report.levelBars);
    return ui::Card({ui::Row({badge, bars}).Gap(ui::kPadding)}).Justify(ui::Align::Center).Grow();
}

// The row adds only the icon; the name arrives with the value when SetLine fills the label.
ui::Node Total(std::string_view icon, ui::Ref<ui::Label>& line) {
    return ui::Row({ui::Icon(icon, 16).Ink(ui::color::kSecondary), ui::PairText().Grow().Bind(line)});
}

ui::Node TotalsCard(CompanyPanel& report) {
    return ui::Card({Total("timeline", report.roads), Total("person", report.passangersTraffic),
                     Total("work", report.actives)})
        .Pad(14, 0)
        .Gap(0)
        .Justify(ui::Align::Center)
        .Grow()
        .Bind(report.cardTotals);
}

/// A line of the accounts that stands out, with its name in the primary colour.
ui::Node SumLine(ui::Ref<ui::Label>& line) {
    // The name has an ink of its own, so FillAccounts can turn the profit red without touching its
    // name. It never changes the ink of the revenue, which keeps the colour given here.
    return ui::PairText()
        .Font(ui::font::kSubheading)
        .Ink(ui::color::kGain)
        .Bind(line)
        .With<ui::Label>([](ui::Label& label) { label.nameInk = ui::color::kText; });
}

ui::Node AccountsCard(CompanyPanel& report) {
    const auto cost = [](ui::Ref<ui::Label>& line) { return ui::PairText().Grow().Bind(line); };
    // The hint is given the function and not its result, so its text can be made from the costs at
    // the time it is asked for.
    const auto explained = [](MoveToCursor& hint) {
        hint.customData = true;
        hint.getData = LawyerStatUI::GetData;
    };
    // The order on the screen is decided here, and FillAccounts may write the lines in any order.
    // The column is bound as a block of its own, apart from the revenue and the profit.
    const ui::Node costs =
        ui::Column({cost(report.personals), cost(report.fly), cost(report.leasing), cost(report.credits),
                    cost(report.buyAirplanes), cost(report.investment),
                    cost(report.lawyer).Attach<MoveToCursor>(explained), cost(report.repair)})
            .Grow()
            .Bind(report.costLines);
    // The upper part grows and so pushes the band with the profit to the foot of the card. The
    // padding belongs to the two parts and not to the card, which lets the band reach the card's
    // edges. Its green tint lasts until FillAccounts sets another fill.
    return ui::Column({ui::Column({ui::Caption(text::kReportLastWeek), SumLine(report.revenue), ui::Divider(),
                                   costs})
                           .Pad({14, 14, 14, 8})
                           .Gap(8)
                           .Grow(),
                       ui::Row({SumLine(report.profit).Grow()})
                           .Height(60)
                           .Pad(14, 0)
                           .Surface({ui::color::kGainTint, ui::kControlRadius})
                           .Bind(report.bandProfit)})
        .Surface(ui::kCardBox)
        .Grow()
        .Bind(report.cardAccounts);
}

ui::Node ChartCard(CompanyPanel& report) {
    // The colours repeat those given to the graph's lines below; a change to one must be made to
    // the other, or the legend names the wrong line.
    const ui::Node legend =
        ui::Row({ui::Caption(text::kReportLastYear).Grow(), LegendEntry(text::kRevenue, ui::color::kGain),
                 LegendEntry(text::kReportFlightCosts, ui::color::kOrange),
                 LegendEntry(text::kPassengerTraffic, ui::color::kTraffic)})
            .Gap(ui::kPadding);
    const ui::Node lines =
        ui::Graph().Bind(report.graphRevenue).With<ui::LineGraph>([](ui::LineGraph& graph) {
            // The looks are set once, under the same names by which FillChart adds the points.
            graph.GetCategory(CompanyPanel::kRevenueLine).look = {.color = ui::color::kGain,
                                                                  .shadesArea = true};
            graph.GetCategory(CompanyPanel::kFlightCostLine).look = {.color = ui::color::kOrange};
            graph.GetCategory(CompanyPanel::kTrafficLine).look = {.color = ui::color::kTraffic};
            // The money axis keeps this format for good, while formatDate is left to FillChart
            // because it depends on the number of weeks.
            graph.formatValue = AxisMoneyText;
        });
    // Graph and note share the space under the legend, and FillChart shows one or the other.
    return ui::Card({legend, lines,
                     ui::Note(text::kReportNoHistory).Centered().Grow().Hidden().Bind(report.noteNoChart)})
        .Gap(8)
        .Grow()
        .Bind(report.cardChart);
}

ui::Node FleetCard(ui::Ref<ui::Label>& title, std::vector<CompanyPanel::AirplaneStat>& stats) {
    ui::Node card =
        ui::Card({ui::Row({ui::Text().Font(ui::font::kStrong).Grow().Bind(title),
                           ui::Word(text::kReportClassColumns).Font(ui::font::kSmall).Ink(ui::color::kMuted)})
                      .Height(24)});
    // The vector gets its full length before the rows are bound to its elements. The nodes are
    // built only later, in BuildCompany, and a resize in between could move the elements away from
    // their bindings.
    stats.resize(FiltersAirplaneLevelUI::kAirplaneClasses);
    int airplaneClass = 0;
    for (auto& stat : stats) {
        // The number shown is the row's index, since the counter goes up after it is read: the
        // first row reads 0, the second 1. FillClasses relies on the same order when it takes the
        // index for the class.
        card.Add(ui::Row({ui::Icon("star", 16).Ink(ui::color::kAccent),
                          ui::Text(std::to_string(airplaneClass++)).Font(ui::font::kStrong).Width(12),
                          ui::Bar(ui::color::kTraffic, 6).Grow().Bind(stat.img),
                          ui::Text().Font(ui::font::kValue).Grow(1.2f).Bind(stat.label)})
                     .Gap(6));
    }
    return card.Grow();
}

ui::Node Report(CompanyPanel& report) {
    const ui::Node left =
        ui::Column({BalanceCard(report), AccountsCard(report)}).Gap(ui::kGap).Width(kAccountsWidth);
    // Stretching gives two neighbouring cards the same height, even when one has less in it.
    const auto cards = [](ui::Nodes both) {
        return ui::Row(std::move(both)).Gap(ui::kGap).Items(ui::Align::Stretch);
    };
    // This column takes the width that the fixed left column leaves over.
    const ui::Node right =
        ui::Column({cards({LevelCard(report), TotalsCard(report)}).Height(kTopRowHeight), ChartCard(report),
                    cards({FleetCard(report.airplanesOwn, report.ownStats),
                           FleetCard(report.airplanesLeasing, report.leasingStats)})
                        .Bind(report.cardsFleet)})
            .Gap(ui::kGap)
            .Grow();
    return cards({left, right}).Grow().Bind(report.panelMain);
}

// The rating stands in the header, outside both tabs, so it stays in view when the challenges are
// open.
ui::Node Rating(CompanyPanel& report) {
    return ui::Row({ui::Word(text::kReportRating).Ink(ui::color::kSecondary),
                    ui::Bar(ui::color::kAccent, 6).Width(80).Bind(report.imgRaiting),
                    ui::Text().Font(ui::font::kValue).Bind(report.textRaiting)})
        .Pad(ui::kGap, 0);
}

}  // namespace

void BuildCompany(GameUI& screen, const ScreenLayers& layers) {
    auto& report = screen.Owner().Add<CompanyPanel>();
    // Must be set before the tree is put together below, which calls Layout on it.
    report.chalenges = screen.Owner().Add<ChalengesPanel>();

    // The handlers hold a reference to the report, which belongs to the same object as the screen.
    const ui::Node tabs =
        ui::Tabs({ui::Tab(ui::Word(text::kReportTab), [&report] { report.OpenMain(); }).Bind(report.btnMain),
                  ui::Tab(ui::Word(text::kChallengesTab), [&report] {
                      report.OpenChalenges();
                  }).Bind(report.btnChalenges)});
    // The panel and the tab of challenges both start hidden; Open shows the panel and ShowTab then
    // settles which tab is seen.
    ui::Panel({ui::Header(ui::Heading(text::kReportTitle), {Rating(report), tabs},
                          ui::CloseButton([&report] { report.Close(); }).Bind(report.btnCloseCompany)),
               Report(report), report.chalenges->Layout().Hidden().Bind(report.panelChalenges)})
        .Pad({ui::kPadding, ui::kGap, ui::kPadding, ui::kPadding})
        .Hidden()
        .Bind(report.panel)
        .Build(layers.panels->Owner());

    // Registered after Build, so that report.panel already refers to the built panel. Closing is
    // passed on as a click on the close button, so the screen and the player take the same path.
    screen.SetMainPanel(MainPanel::Company, {report.panel, [&report] { report.Open(); },
                                             [&report] { report.btnCloseCompany->Click(); }});
}

}  // namespace airline
