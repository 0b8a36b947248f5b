/*
 * Opens the company's panels with very long figures in every language the game has and audits the
 * layout each time. The single test first builds up a state with large sums, a loan, an offer and
 * a court case, then walks through the panels; the helper repeats the audit for each language.
 */
#include "app/text/LocalizationManager.h"
#include "company/banks/Banks.h"
#include "company/problems/MyProblems.h"
#include "screens/banks/BanksPanel.h"
#include "screens/company/CompanyPanel.h"
#include "screens/company/EndingPanels.h"
#include "screens/problems/PenalityPayUI.h"
#include "screens/problems/ProblemsPanel.h"
#include "screens/support/SupportPanel.h"
#include "support/game/GameScreenTest.h"

namespace airline {
namespace {

class CompanyLanguagesTest : public GameScreenTest {
protected:
    // show runs after the language is set, so a panel that writes its text while opening writes it
    // again in the new one. The default does nothing, for panels that need no such help. Two
    // frames then let the layout settle before the audit.
    void ExpectFitInEveryLanguage(
        const std::string& view, const std::function<void()>& show = [] {}) {
        for (const std::string_view language : LocalizationManager::keys) {
            LocalizationManager::SetLang(language);
            show();
            game.RunFrames(2);
            if (language == "DE_de") engine::SaveScreenshot(view + "-german");
            EXPECT_THAT(driver::Audit(), testing::IsEmpty()) << view << " in " << language;
        }
    }
};

TEST_F(CompanyLanguagesTest, EveryPanelHoldsItsLongestFigures) {
    constexpr Money kFortune = 999'000'000;
    Hub().myMoney = kFortune;
    MyCompany::instance->GetDayValues() = {.revenueValue = kFortune, .buyAirplane = kFortune};
    // Two large offers go to the front of the list. Taking the first leaves the second, so the
    // offers page and the loans page each have a long row to show. The plain values follow the
    // field order of BankItem: name, level, sum, percent, years.
    for (int i = 0; i < 2; ++i) {
        Banks::instance->items.insert(
            Banks::instance->items.begin(),
            std::make_shared<BankItem>(BankItem{Banks::instance->nameBanks.at(i), 4, 300'000'000, 12, 10}));
    }
    Banks::instance->Take(Banks::instance->items.front());
    MyProblems::instance->Add(problem_kind::kEmergency, 640, CityOf("JFK").id);
    MyProblems::instance->ShowAllProblems();

    Open(MainPanel::Company);
    ExpectFitInEveryLanguage("report");
    CompanyPanel::instance->OpenChalenges();
    ExpectFitInEveryLanguage("challenges");
    Open(MainPanel::Banks);
    ExpectFitInEveryLanguage("offers", [] { BanksPanel::instance->OpenPage(BanksPanel::kOffers); });
    ExpectFitInEveryLanguage("loans", [] { BanksPanel::instance->OpenPage(BanksPanel::kMyLoans); });
    Open(MainPanel::Problems);
    ExpectFitInEveryLanguage("inbox");
    ProblemsPanel::instance->OpenCourt();
    ExpectFitInEveryLanguage("court");
    ProblemsPanel::instance->Close();

    // An audit takes in the boxes that lie under another one, too.
    SupportPanel::instance->Open(CityOf("JFK"));
    // A debt this deep is far under the bankruptcy limit, so the turn of the day brings up the
    // ending as well and its box joins the audit.
    Hub().myMoney = -kFortune;
    TurnDay();
    // All the boxes are opened again for each language and lie on top of one another.
    ExpectFitInEveryLanguage("boxes", [] {
        CompanyPanel::instance->Fill();
        SupportPanel::instance->BtnSupport();
        PenalityPayUI::instance->Open(CityOf("JFK"));
        EndingPanels::instance->panelWin->Show();
    });
}

}  // namespace
}  // namespace airline
