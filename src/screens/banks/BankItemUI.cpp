/*
 * Fills a bank row, either as an offer or as a loan, and handles the click on its button. Set and
 * SetMyLoan both keep the item and the panel, then share SetTerms for the name and conditions;
 * BtnTake and BtnRepayTheLoan work on what was kept.
 */
#include "screens/banks/BankItemUI.h"

#include <fmt/format.h>

#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "company/banks/Banks.h"
#include "screens/banks/BanksPanel.h"

namespace airline {

void BankItemUI::Set(BankItemPtr offer, BanksPanel& owner) {
    bank = std::move(offer);
    banks = owner;
    SetTerms(bank->summ);
    summ->SetText(StringExtensions::ToUSD(bank->summ));
    level->SetText(fmt::format("{}: {}", LocalizationManager::GetWord(text::kLevel), bank->level));

    const Banks::Refusal refusal = Banks::Check(*bank);
    btnTake->SetInteractable(refusal == Banks::Refusal::None);
    textNotTake->Show(refusal != Banks::Refusal::None);
    // Every refusal other than Level gets the text about assets. None gets it too, but the label
    // has just been hidden in that case.
    textNotTake->SetText(LocalizationManager::GetWord(
        refusal == Banks::Refusal::Level ? text::kLoanNeedsLevel : text::kLoanNeedsAssets));
}

void BankItemUI::SetMyLoan(BankItemPtr loan, BanksPanel& owner) {
    bank = std::move(loan);
    banks = owner;
    // The payment is quoted on the amount taken, not on what is still owed.
    SetTerms(bank->startSumm);
    summ->SetText(StringExtensions::ToUSD(bank->startSumm) + "/" + StringExtensions::ToUSD(bank->summ));
    if (btnRepay) btnRepay->SetInteractable(Banks::CanRepay(bank));
}

void BankItemUI::SetTerms(Money taken) const {
    name->SetText(LocalizationManager::GetWord(bank->name));
    percent->SetText(fmt::format("{}% {} {} {} {}", Format(bank->percent, "F2"),
                                 LocalizationManager::GetWord(text::kLoanFor), bank->years,
                                 LocalizationManager::GetWord(text::kLoanYearsWeekly),
                                 StringExtensions::ToUSD(bank->QuotedPayment(taken))));
}

void BankItemUI::BtnTake() const {
    banks->TakeOffer(bank);
}

void BankItemUI::BtnRepayTheLoan() const {
    Banks::Repay(bank);
    // Has to come last, as reopening the page destroys this row.
    banks->OpenPage(BanksPanel::kMyLoans);
}

}  // namespace airline
