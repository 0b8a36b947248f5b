#pragma once

#include "company/banks/BankItem.h"
#include "company/banks/BanksData.h"
#include "engine/scene/Object.h"

namespace airline {

class SaveSnapshot;

/// The loans on offer. One that is taken moves into the company's books, which charge it every week.
class Banks : public engine::Component, public BanksData {
public:
    using BankItem = airline::BankItem;

    /// Why a bank will not lend. When both reasons hold, it names the assets.
    enum class Refusal { None, Level, Assets };

    static inline engine::Handle<Banks> instance;

    explicit Banks(const BanksData& data) : BanksData(data) {}

    /// Oldest first.
    std::vector<BankItemPtr> items;
    bool isLoad = false;

    /// One day's new offers.
    void GenerateBanks();

    static Refusal Check(const BankItem& offer);
    void Take(BankItemPtr offer);
    /// The loan is still open, and the balance covers it.
    static bool CanRepay(const BankItemPtr& loan);
    /// Does nothing unless CanRepay.
    static void Repay(BankItemPtr loan);

    engine::Routine Load();
    void Save(SaveSnapshot& snapshot) const;

private:
    void Awake() override { instance = this; }
    void Start() override { StartRoutine(_Start()); }

    engine::Routine _Start();
    void AttemptOffer();
};

}  // namespace airline
