/*
 * Lays out the game screen's canvas: the bar with date and speeds, the money bar, the rail of
 * panel buttons, the measuring button and the map filters. The helpers return nodes whose fields
 * are bound to Hud or GameUI, and whose clicks go to those two or to TimeController. BuildHud adds
 * the Hud component, puts the nodes together and gives back the layers into which the other
 * screens build their parts. The order in which buttons are appended matters, since Hud finds them
 * again by index.
 */
#include "app/text/Keys.h"
#include "app/widgets/CanvasOrder.h"
#include "globe/pointer/MoveToCursor.h"
#include "screens/game/GameUI.h"
#include "screens/hud/Hud.h"
#include "sim/TimeController.h"

namespace airline {
namespace {

using ui::Align;
using Kind = ui::Button::Kind;

// The bar height and rail width also set the insets of the panel layers in BuildHud, so those
// layers move along when either is changed.
constexpr float kBarHeight = 54;
constexpr float kRailWidth = 92;
// Gives each filter the steps 0 to 4, for city levels and airplane classes alike. A level or class
// above that would have no button.
constexpr int kFilterSteps = 5;
/// A filter's name takes two lines where it has to, but none of its words may be broken.
constexpr float kFilterNameWidth = 128;

ui::Node Bar(ui::Nodes children) {
    return ui::Panel(std::move(children))
        .Flowing(ui::Flow::Row)
        .Items(Align::Center)
        .Height(kBarHeight)
        .Pad({ui::kPadding, 0, 5, 0})
        .Gap(10);
}

ui::Node CalendarBar(Hud& hud) {
    // The pointer's coming and going is reported to the clock for the row of speeds as a whole,
    // not for each button.
    ui::Node speeds = ui::Row().Gap(0).With([](ui::Element& control) {
        control.onEnter.Connect([] { TimeController::instance->OnEnter(); });
        control.onExit.Connect([] { TimeController::instance->OnExit(); });
    });
    // Buttons are appended in the order of kSpeeds, which Hud::LateUpdate relies on when it marks
    // the selected one. Each click handler keeps its own copy of its speed.
    for (const auto& [speed, label] : TimeController::kSpeeds) {
        speeds.Add(ui::Pressable(Kind::Flat, {ui::Text(std::string(label)).Font(ui::font::kStrong)},
                                 [value = speed] { TimeController::instance->BtnSetTime(value); })
                       .Pad(0)
                       .Append(hud.speedButtons));
    }
    // Has a fixed width and is shown by Hud only while the speed matches none of the buttons.
    speeds.Add(ui::Text()
                   .Font(ui::font::kStrong)
                   .Centered()
                   .Width(ui::kTouch)
                   .Ink(ui::color::kAccent)
                   .Bind(hud.textSpeed));
    return Bar({
        ui::Icon("calendar_today").Ink(ui::color::kSecondary),
        // Wide enough for most dates, so that the buttons keep their place.
        ui::Text().Font(ui::font::kSubheading).MinWidth(200).Bind(hud.textDate),
        ui::Stack().Size(1, 28).Surface({ui::color::kTrack}),
        speeds,
    });
}

ui::Node MoneyBar(GameUI& screen) {
    // Works on a copy of the heading style, so that other headings keep theirs. Tabular figures
    // are all equally wide, which keeps the balance from jittering as its digits change.
    engine::TextStyle figure = ui::font::kHeading;
    figure.tabularFigures = true;
    return Bar({
        ui::Spinner(20).Hidden().Bind(screen.loading),
        ui::Icon("account_balance_wallet").Ink(ui::color::kAccent),
        ui::Text().Font(figure).Bind(screen.textMyMoney),
        ui::IconButton("pause", [&screen] { screen.Pause(true); }),
    });
}

ui::Node RailButton(std::string_view icon, const char* key, ui::Action onClick) {
    return ui::Pressable(Kind::Flat, {ui::Icon(icon, 24), ui::Word(key).Font(ui::font::kSmall).Centered()},
                         std::move(onClick))
        .Flowing(ui::Flow::Column)
        .Pad(2, 0)
        .Gap(4);
}

ui::Node Rail(GameUI& screen) {
    const auto button = [&screen](MainPanel panel, std::string_view icon, const char* key) {
        // Whether the panel is open is asked at the moment of the click, so one button both opens
        // and closes it. The panel is captured by value because the handler outlives this call;
        // the screen is held by reference and has to outlive the button.
        const auto toggle = [&screen, panel] {
            screen.IsOpen(panel) ? screen.CloseMainPanel(panel) : screen.OpenMainPanel(panel);
        };
        return RailButton(icon, key, toggle)
            .Height(62)
            .Bind(screen.railButtons.at(static_cast<std::size_t>(panel)));
    };
    return ui::Panel({
                         button(MainPanel::Company, "business", text::kRailCompany),
                         button(MainPanel::MyAirplanes, "flight", text::kRailAirplanes),
                         button(MainPanel::Routes, "timeline", text::kRoutes),
                         button(MainPanel::Market, "shopping_cart", text::kRailMarket)
                             .Add(ui::NewMark().Bind(screen.badgeNewAirplanes)),
                         button(MainPanel::Cities, "location_city", text::kRailCities),
                         button(MainPanel::Banks, "account_balance", text::kRailBanks),
                         button(MainPanel::Problems, "warning", text::kRailProblems)
                             .Add(ui::NewMark().Bind(screen.badgeProblems)),
                     })
        .Pad(4)
        .Gap(2);
}

ui::Node MeasureButton(Hud& hud) {
    return ui::Panel({RailButton("straighten", text::kRailMeasure, [&hud] { hud.ClickMeasure(); })
                          .Gap(0)
                          .Attach<MoveToCursor>([](MoveToCursor& hint) { hint.text = text::kMeasureHint; })
                          .Bind(hud.btnMeasure)})
        .Pad(4, 5);
}

// Makes one button for each step and appends it to the given list, so that the index in the list
// equals the step. Hud::ShowCities and Hud::ShowAirplanes count on that, so the list has to be
// empty when this is called.
ui::Node Filters(const char* key, std::string_view icon, std::vector<ui::Ref<ui::Button>>& buttons,
                 const std::function<void(int)>& toggle) {
    ui::Node bar = Bar({ui::Caption(key).Wrapped().MaxWidth(kFilterNameWidth).Pad({0, 0, 6, 0})}).Gap(4);
    for (int step = 0; step < kFilterSteps; ++step) {
        // The icon grows with the step: 12, 14.5, 17, 19.5 and 22. The last just fills the height
        // of 22 that every mark has, so the numbers below stay on one line.
        const ui::Node mark = ui::Stack({ui::Icon(icon, 12 + 2.5f * static_cast<float>(step))}).Height(22);
        // The handler takes a copy of toggle, since the parameter is only a reference and may be
        // gone when the click comes.
        bar.Add(ui::Pressable(Kind::Normal, {mark, ui::Text(std::to_string(step)).Font(ui::font::kSmall)},
                              [toggle, step] { toggle(step); })
                    .Flowing(ui::Flow::Column)
                    .Pad(0)
                    .Gap(0)
                    .Append(buttons));
    }
    return bar;
}

// Both filters sit in one bound row, so Hud hides them together while a panel is open.
ui::Node MapTools(Hud& hud) {
    return ui::Row({Filters(text::kMapCityLevel, "radio_button_checked", hud.togglesLevel,
                            [&hud](int level) { hud.OnToogle(level); }),
                    Filters(text::kMapAirplaneClass, "flight", hud.togglesAircraft,
                            [&hud](int which) { hud.OnToogleAircraft(which); })})
        .Gap(ui::kGap)
        .At(Align::Center, Align::End)
        .Bind(hud.mapTools);
}

}  // namespace

ScreenLayers BuildHud(GameUI& screen) {
    auto& hud = screen.Owner().Add<Hud>();
    ScreenLayers layers;
    // Keeps the panel layers clear of the rail on the left and the bar at the top. Each of these
    // two sides adds the gap twice: once for the screen's edge and once between the bar or rail
    // and the panel.
    const ui::Insets besideTheRail{kRailWidth + 2 * ui::kGap, kBarHeight + 2 * ui::kGap, ui::kGap, ui::kGap};
    ui::Screen(canvas_order::kScene,
               {
                   ui::Stack().Surface({ui::color::kScrim}).Hidden().Bind(screen.scrim),
                   ui::Stack({
                                 ui::Column({
                                                ui::Row({CalendarBar(hud), ui::Space(), MoneyBar(screen)}),
                                                ui::Column({Rail(screen), ui::Space(), MeasureButton(hud)})
                                                    .Width(kRailWidth)
                                                    .Grow(),
                                            })
                                     .Gap(ui::kGap),
                                 MapTools(hud),
                             })
                       .Pad(ui::kGap)
                       .Bind(layers.hud),
                   ui::Row({ui::Stack().Grow().Bind(layers.panels)})
                       .Items(Align::Stretch)
                       .Gap(ui::kGap)
                       .Pad(besideTheRail)
                       .Bind(layers.side),
                   ui::Stack().Pad(besideTheRail).Bind(layers.over),
                   ui::Stack().Bind(layers.lessons),
                   ui::Stack().Bind(layers.dialogs),
                   ui::Stack().IgnoresPointer().Bind(layers.tips),
               })
        .Build(screen.Owner());
    // The layers get their elements through the Bind calls above, so they are of use to a caller
    // only after Build has run.
    return layers;
}

}  // namespace airline
