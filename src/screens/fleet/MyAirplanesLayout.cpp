/*
 * Builds the panel that lists the player's airplanes: a header with search and close button, a row
 * of filters, and the cards with their empty states. The component is added first; the layout then
 * stores its elements in that component through Bind, and the callbacks hold a reference to it.
 * The finished panel starts hidden in the panels layer and is registered with the screen, which
 * opens and closes it through BtnMyAirplanes.
 */
#include "app/text/Keys.h"
#include "screens/fleet/Marks.h"
#include "screens/fleet/MyAirplanes.h"
#include "screens/game/GameUI.h"
#include "screens/game/ScreenLayers.h"

namespace airline {
namespace {

ui::Node FilterButton(std::string key, ui::Action onClick) {
    return ui::Pressable(ui::Button::Kind::Normal, {ui::Word(std::move(key)).Font(ui::font::kStrong)},
                         std::move(onClick));
}

ui::Node Filters(MyAirplanes& list) {
    return ui::Row({
                       FiltersAirplaneLevelUI::Layout(
                           FiltersAirplaneLevelUI::Type::MyAirplanes,
                           FiltersAirplaneLevelUI::kAirplaneClasses, list.myAirplanesLevelFilter,
                           [&list](const auto& actives) { list.UpdateLevelMyAirplanes(actives); }),
                       ui::Space(),
                       FilterButton(text::kFleetOnRoute, [&list] { list.BtnFlyFilter(); })
                           .Bind(list.myAirplanesFlyFilter),
                       FilterButton(text::kFleetRepairDue, [&list] { list.BtnNeedRepaireFilter(); })
                           .Bind(list.myAirplanesNeedRepaireFilter),
                       FilterButton(text::kFleetBroken, [&list] { list.BtnMustRepaireFilter(); })
                           .Bind(list.myAirplanesMustRepaireFilter),
                   })
        .Gap(4);
}

ui::Node Cards(MyAirplanes& list) {
    const auto openMarket = [] { GameUI::instance->OpenMainPanel(MainPanel::Market); };
    // The grid and the two hints share one stack, so a hint lies over the grid's area instead of
    // below it. One hint is for an empty fleet and leads to the market, the other for filters that
    // leave nothing.
    const ui::Node cards = ui::Stack({
        ui::Scroll(ui::Grid(ItemUIAirplane::kWidth).Bind(list.parentMyAirplane)),
        mark::EmptyList("flight", text::kFleetEmpty)
            .Add(ui::MainButton(text::kFleetOpenMarket, openMarket, "shopping_cart"))
            .Bind(list.hintNoAirplanes),
        mark::EmptyList("filter_alt", text::kFleetAllFiltered).Bind(list.hintNoMatch),
    });
    // The spinner is a sibling of rectMain and not its child, so it can stay up while the cards
    // are hidden.
    return ui::Stack(
               {ui::Node(cards).Bind(list.rectMain), ui::Spinner(40).Hidden().Bind(list.loadingMyAirplanes)})
        .Grow();
}

}  // namespace

void BuildMyAirplanes(GameUI& screen, const ScreenLayers& layers) {
    auto& list = screen.Owner().Add<MyAirplanes>();
    const ui::Node search =
        SearchPanel::Layout(SearchPanel::TypePanel::MyAirplanes, list.search,
                            [&list](const std::string& text) { list.SearchMyAirplanes(text); });
    ui::Panel({
                  ui::Header(ui::Heading(text::kRailAirplanes).Pad(4, 0), {search},
                             ui::CloseButton([&list] { list.BtnMyAirplanes(false); }).Bind(list.btnClose)),
                  Filters(list),
                  Cards(list),
              })
        .Hidden()
        .Bind(list.panelMyAirplanes)
        .Build(layers.panels->Owner());
    // The hooks take their own copy of list.panelMyAirplanes, so this comes after the layout has
    // bound it. GameUI reads an empty reference as a closed panel.
    screen.SetMainPanel(MainPanel::MyAirplanes,
                        {list.panelMyAirplanes, [&list] { list.BtnMyAirplanes(true); },
                         [&list] { list.BtnMyAirplanes(false); }});
}

}  // namespace airline
