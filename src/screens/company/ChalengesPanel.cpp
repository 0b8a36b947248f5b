/*
 * Rebuilds the rows of the unfinished challenges when the tab is opened, and also on an award or a
 * change of language while it is shown. Between those moments LateUpdate only moves the bars of
 * the rows that exist.
 */
#include "screens/company/ChalengesPanel.h"

#include "app/text/LocalizationManager.h"
#include "company/books/MyCompany.h"
#include "screens/common/ListPage.h"
#include "screens/company/ChalengeItemUI.h"

namespace airline {

void ChalengesPanel::Start() {
    // A hidden tab can skip this, since it is filled by Open when it is next chosen.
    const auto reopen = [this] {
        if (IsShown()) Open();
    };
    MyCompany::instance->chalenges->awarded.Connect(*this, reopen);
    LocalizationManager::languageChanged.Connect(*this, reopen);
}

void ChalengesPanel::Open() {
    DestroyRows(chalengeItems);
    for (const Chalenges::Chalenge& chalenge : MyCompany::instance->chalenges->chalenges) {
        if (chalenge.saved.isFinish) continue;
        ChalengeItemUI& row = ChalengeItemUI::Create(parent->Owner());
        row.Set(chalenge.Text(), chalenge.TimeShare(), chalenge.valueForRunTime, chalenge);
        chalengeItems.emplace_back(row);
    }
    // The note takes the place of the list once no challenge is left without isFinish.
    noteAllWon->Show(chalengeItems.empty());
}

void ChalengesPanel::LateUpdate() {
    if (!IsShown()) return;
    for (const auto& row : chalengeItems) {
        row->imgTime->SetFillAmount(row->chalenge->TimeShare());
        row->imgConnections->SetFillAmount(row->chalenge->valueForRunTime);
    }
}

}  // namespace airline
