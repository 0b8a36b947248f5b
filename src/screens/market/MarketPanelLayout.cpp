/*
 * Lays out the market: a header with four tabs and a close button, the class filter, and a stack
 * holding all the pages. Every part is bound to a MarketPanel field, through which that class
 * later shows, hides and fills it. BuildMarketPanel adds the component, builds this layout and
 * registers the panel with GameUI.
 */
#include "app/text/Keys.h"
#include "screens/airplane/AirplanePanel.h"
#include "screens/fleet/Marks.h"
#include "screens/game/GameUI.h"
#include "screens/game/ScreenLayers.h"
#include "screens/market/MarketPanel.h"

namespace airline {

ui::Node MarketPanel::Layout() {
    constexpr std::array kTabNames{text::kMarketUsed, text::kMarketNew, text::kMarketLeasing};
    ui::Node tabs = ui::Tabs({});
    ui::Node pages = ui::Stack().Grow();
    // The tab number serves as index into the names, badges, buttons, grids and views alike, so
    // kTabNames has to keep the order of the Tab values.
    for (int tab = kUsed; tab < kManufacturers; ++tab) {
        tabs.Add(ui::Tab(ui::Word(kTabNames.at(tab)), [this, tab] { Open(tab); })
                     .Add(ui::NewMark().Bind(badgeNewAirplane.at(tab)))
                     .Bind(btns.at(tab)));
        pages.Add(
            ui::Scroll(ui::Grid(ItemUIAirplane::kWidth).Bind(parents.at(tab))).Hidden().Bind(views.at(tab)));
    }
    // Stands outside the loop because this tab has no badge and no entry in views or parents, and
    // opens through its own method.
    tabs.Add(ui::Tab(ui::Word(text::kMarketManufacturers), [this] {
                 OpenManufactures();
             }).Bind(btns[kManufacturers]));
    // The hints share the stack with the pages, so they appear where the cards would be.
    pages
        .Add(ui::Scroll(ui::Column().Gap(ui::kPadding).Bind(parentManufacture))
                 .Hidden()
                 .Bind(panelManufactures))
        .Add(mark::EmptyList("storefront", text::kMarketEmpty).Bind(hintNoOffers))
        .Add(mark::EmptyList("filter_alt", text::kMarketAllFiltered).Bind(hintNoMatch));

    const ui::Node panel =
        ui::Panel(
            {
                ui::Header(ui::Heading(text::kRailMarket).Pad(4, 0), {tabs},
                           ui::CloseButton([] {
                               GameUI::instance->ShopAirplanes(false);
                               // An offer is not left on show without its market.
                               if (AirplanePanel::instance->isShopAirplane) AirplanePanel::instance->Close();
                           }).Bind(btnClose)),
                FiltersAirplaneLevelUI::Layout(
                    FiltersAirplaneLevelUI::Type::ShopAirplanes, FiltersAirplaneLevelUI::kAirplaneClasses,
                    myAirplanesLevelFilter, [this](const auto& actives) { UpdateLevelMyAirplanes(actives); }),
                pages,
            })
            .Grow()
            .Hidden()
            .Bind(panelShopAirplanes);
    // The placeholder is exactly as wide as the airplane panel and lies beside the market's panel,
    // not within it. MarketPanel::Update switches it.
    return ui::Row({panel, ui::Stack().Width(AirplanePanel::kWidth).Bind(roomForAirplane)})
        .Items(ui::Align::Stretch)
        .Gap(ui::kGap);
}

void BuildMarketPanel(GameUI& screen, const ScreenLayers& layers) {
    auto& market = screen.Owner().Add<MarketPanel>();
    market.Layout().Build(layers.panels->Owner());
    // Comes after Build, which is what gives panelShopAirplanes its element. The two actions open
    // and close the market on behalf of GameUI.
    screen.SetMainPanel(MainPanel::Market,
                        {market.panelShopAirplanes, [&screen] { screen.ShopAirplanes(true); },
                         [&screen] { screen.ShopAirplanes(false); }});
}

}  // namespace airline
