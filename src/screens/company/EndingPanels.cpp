/*
 * Follows MyCompany's signals to warn of debt and to end a game. A balance check sets the warning
 * and opens the losing dialog on bankruptcy; the lost signal fills that dialog with the report's
 * cards and saves, and the won signal opens the winning dialog.
 */
#include "screens/company/EndingPanels.h"

#include "app/widgets/UISelectAlwaysJoystic.h"
#include "company/books/MyCompany.h"
#include "screens/company/CompanyPanel.h"
#include "screens/game/GameUI.h"
#include "sim/GameController.h"

namespace airline {

void EndingPanels::Start() {
    MyCompany& company = *MyCompany::instance;
    company.balanceChecked.Connect(*this, [this] {
        panelBankruptcyWarning->Show(Hub().myMoney < 0);
        if (MyCompany::IsBankrupt()) panelLoseGame->Show();
    });
    company.lost.Connect(*this, [this] { ShowLastFigures(); });
    company.won.Connect(*this, [this] {
        panelWin->Show();
        StartRoutine(_Select(btnPlayOn));
    });
}

void EndingPanels::ShowLastFigures() {
    const CompanyPanel& report = *CompanyPanel::instance;
    // The report does not refresh while closed, so it is filled before its cards are taken out.
    report.Fill();
    report.Close();
    for (const ui::Ref<>& card : {report.cardBalance, report.cardAccounts}) {
        card->Owner().SetParent(parentLose->Owner());
        // Each card is put first, so the accounts, moved last, end up before the balance.
        card->Owner().SetSiblingIndex(0);
    }
    report.graphRevenue->Hide();
    GameUI::instance->OpenLosePanel();
    StartRoutine(_Save());
}

engine::Routine EndingPanels::_Save() {
    co_await engine::EndOfFrame();
    // A save is refused while the transit paths are being rebuilt, and the player cannot ask for this one
    // again.
    do {
        co_await engine::EndOfFrame();
    } while (!GameUI::instance->BtnSave(false));
}

}  // namespace airline
