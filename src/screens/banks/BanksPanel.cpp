/*
 * Runs the banks panel: it opens a page, makes its rows and refreshes them when the company's
 * standing does. One list serves both pages, so it holds the rows of the open page alone, and
 * OpenPage clears it before filling it. RefillRows updates the remaining rows in place and tells
 * offers from loans by whether btnTake is bound.
 */
#include "screens/banks/BanksPanel.h"

#include "app/sound/SoundManager.h"
#include "company/banks/Banks.h"
#include "company/books/MyCompany.h"
#include "engine/scene/Time.h"
#include "screens/banks/BankItemUI.h"
#include "screens/common/ListPage.h"
#include "sim/Lists.h"

namespace airline {
namespace {

/// The longest time between the two clicks of a double click, as desktops have it by default.
constexpr double kDoubleClickSeconds = 0.5;

}  // namespace

void BanksPanel::Start() {
    MyCompany::instance->refreshed.Connect(*this, [this](const MyCompany::Standing&) {
        // A hidden panel can be skipped, since BntOpen makes new rows anyway.
        if (panel->IsShown()) RefillRows();
    });
}

void BanksPanel::BntOpen() {
    panel->Show();
    OpenPage(kOffers);
}

void BanksPanel::TakeOffer(const BankItemPtr& offer) {
    // After a take at 10.0 seconds, a click at 10.3 is dropped and one at 10.5 counts. A dropped
    // click leaves takenAt_ alone, so it does not prolong the wait.
    if (engine::Time::Real() - takenAt_ < kDoubleClickSeconds) return;
    takenAt_ = engine::Time::Real();
    Banks::instance->Take(offer);
    // offer can refer to the bank field of a row that BntOpen destroys, so it must not be used
    // after this call.
    BntOpen();
}

void BanksPanel::OpenPage(int page) {
    SoundManager::PlayClick();
    DestroyRows(list);
    if (page == kOffers) {
        for (const BankItemPtr& offer : Banks::instance->items) {
            list.emplace_back(BankItemUI::CreateOffer(parent->Owner()))->Set(offer, *this);
        }
    } else if (page == kMyLoans) {
        for (const BankItemPtr& loan : MyCompany::instance->myCredits) {
            list.emplace_back(BankItemUI::CreateLoan(parentMy->Owner()))->SetMyLoan(loan, *this);
        }
    }
    for (int each = 0; each < kPageCount; ++each) {
        btns[each]->SetInteractable(each != page);
        panels[each]->Show(each == page);
        notesEmpty[each]->Show(list.empty());
    }
}

void BanksPanel::RefillRows() {
    // The last weekly charge closes a loan, and leaves its debt below zero.
    DestroyRows(list, [](const BankItemUI& row) {
        return !row.btnTake && !Contains(MyCompany::instance->myCredits, row.bank);
    });
    notesEmpty[kMyLoans]->Show(list.empty());
    for (const auto& row : list) row->btnTake ? row->Set(row->bank, *this) : row->SetMyLoan(row->bank, *this);
}

}  // namespace airline
