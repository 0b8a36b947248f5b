#pragma once

#include "company/banks/BankItem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"

namespace airline {

class BanksPanel;

/// An offer with the button that takes it, or a loan with the one that repays it.
class BankItemUI : public engine::Component {
public:
    BankItemPtr bank;
    engine::Handle<BanksPanel> banks;

    ui::Ref<ui::Label> name, summ, percent;
    // Of an offer only.
    ui::Ref<ui::Label> level, textNotTake;
    ui::Ref<ui::Button> btnTake;
    // Of a loan only.
    ui::Ref<ui::Button> btnRepay;

    static BankItemUI& CreateOffer(engine::Object& parent);
    static BankItemUI& CreateLoan(engine::Object& parent);

    void Set(BankItemPtr offer, BanksPanel& owner);
    void SetMyLoan(BankItemPtr loan, BanksPanel& owner);
    void BtnTake() const;
    void BtnRepayTheLoan() const;

private:
    void SetTerms(Money taken) const;
};

}  // namespace airline
