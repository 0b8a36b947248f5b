/*
 * Builds the banks panel with its two tabs and pages, and the rows that fill them. BuildBanks adds
 * the BanksPanel, binds its fields to the widgets and registers how the panel is opened and closed
 * as a main panel. CreateOffer and CreateLoan each hand MakeRow a layout put together from shared
 * cells, and BanksPanel calls them for the items of the page it opens.
 */
#include "app/text/Keys.h"
#include "screens/banks/BankItemUI.h"
#include "screens/banks/BanksPanel.h"
#include "screens/common/ListPage.h"
#include "screens/game/GameUI.h"
#include "screens/game/ScreenLayers.h"

namespace airline {
namespace {

constexpr float kRowHeight = 68;
constexpr float kButtonWidth = 190;

ui::Node Captioned(const char* key, ui::Node value) {
    return ui::Column({ui::Caption(key), std::move(value)}).Gap(2);
}

ui::Node BankRow(ui::Nodes cells) {
    cells.insert(cells.begin(), ui::Icon("account_balance", 24).Ink(ui::color::kSecondary));
    return ui::Row(std::move(cells))
        .Height(kRowHeight)
        .Pad(ui::kPadding, 0)
        .Gap(ui::kPadding)
        .Surface(ui::kCardBox);
}

ui::Node Name(BankItemUI& row) {
    return ui::Text().Font(ui::font::kSubheading).Bind(row.name);
}

ui::Node Sum(BankItemUI& row, const char* key) {
    return Captioned(key, ui::Text().Font(ui::font::kSubheading).Ink(ui::color::kAccent).Bind(row.summ));
}

ui::Node Terms(BankItemUI& row) {
    return Captioned(text::kBanksTerms, ui::Text().Height(22).Bind(row.percent)).Grow(3);
}

// Only this layout binds btnTake. BanksPanel::RefillRows takes a row without it for a loan, so a
// loan row must never bind it, and an offer row always has to.
ui::Node OfferRow(BankItemUI& row) {
    return BankRow(
        {ui::Column({Name(row), ui::Text().Font(ui::font::kSmall).Ink(ui::color::kSecondary).Bind(row.level)})
             .Grow(2.2f),
         Sum(row, text::kBanksSum).Grow(1.6f), Terms(row),
         ui::Stack({ui::Text()
                        .Font(ui::font::kSmall)
                        .Ink(ui::color::kOrange)
                        .Aligned(engine::TextAlign::Right)
                        .Wrapped()
                        .At(ui::Align::Stretch, ui::Align::Center)
                        .Bind(row.textNotTake)})
             .Grow(1.4f),
         ui::TextButton(text::kBanksTake, [&row] { row.BtnTake(); }).Width(kButtonWidth).Bind(row.btnTake)});
}

// The sum cell holds two amounts here, taken and owed, and has twice the weight it has in an
// offer: 3.2 against 1.6.
ui::Node LoanRow(BankItemUI& row) {
    return BankRow({Name(row).Grow(2.2f), Sum(row, text::kBanksTakenOwed).Grow(3.2f), Terms(row),
                    ui::TextButton(text::kBanksRepay, [&row] { row.BtnRepayTheLoan(); })
                        .Width(kButtonWidth)
                        .Bind(row.btnRepay)});
}

}  // namespace

BankItemUI& BankItemUI::CreateOffer(engine::Object& parent) {
    return MakeRow(parent, "Offer", OfferRow);
}

BankItemUI& BankItemUI::CreateLoan(engine::Object& parent) {
    return MakeRow(parent, "Loan", LoanRow);
}

void BuildBanks(GameUI& screen, const ScreenLayers& layers) {
    auto& banks = screen.Owner().Add<BanksPanel>();
    const auto tab = [&banks](BanksPanel::Page page, const char* key) {
        // page is captured by value because the parameter is gone by the time the tab is clicked;
        // banks refers to the component itself, not to a local.
        return ui::Tab(ui::Word(key), [&banks, page] { banks.OpenPage(page); }).Bind(banks.btns[page]);
    };
    const auto listPage = [&banks](BanksPanel::Page page, const char* noteKey, ui::Ref<>& rows,
                                   const char* emptyKey) {
        return ListPage(ui::Note(noteKey), rows, emptyKey, banks.notesEmpty[page]).Bind(banks.panels[page]);
    };

    // The loans page starts hidden to match the offers page, which BntOpen opens first.
    ui::Panel(
        {ui::Header(ui::Heading(text::kRailBanks),
                    {ui::Tabs({tab(BanksPanel::kOffers, text::kBanksOffers),
                               tab(BanksPanel::kMyLoans, text::kBanksMyLoans)})},
                    ui::CloseButton([&banks] { banks.Close(); }).Bind(banks.btnClose)),
         listPage(BanksPanel::kOffers, text::kBanksOffersNote, banks.parent, text::kBanksNoOffers),
         listPage(BanksPanel::kMyLoans, text::kBanksLoansNote, banks.parentMy, text::kBanksNoLoans).Hidden()})
        .Hidden()
        .Bind(banks.panel)
        .Build(layers.panels->Owner());

    // Opening goes through BntOpen, which also makes the rows anew. Closing clicks the panel's own
    // close button, so it takes the same path as a click by the player.
    screen.SetMainPanel(MainPanel::Banks,
                        {banks.panel, [&banks] { banks.BntOpen(); }, [&banks] { banks.btnClose->Click(); }});
}

}  // namespace airline
