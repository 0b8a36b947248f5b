/*
 * Keeps the list of loan offers and moves money when one is taken or repaid. New offers are drawn
 * from the templates and join the end of `items`; they leave when taken, or from the front when
 * the list outgrows maxBanks. A taken offer lives on as a copy in MyCompany's myCredits, where
 * Repay finds it. Load and Save here handle the offers alone.
 */
#include "company/banks/Banks.h"

#include "app/text/StringExtensions.h"
#include "company/books/MyCompany.h"
#include "engine/math/Checked.h"
#include "engine/math/Random.h"
#include "sim/GameController.h"
#include "sim/Lists.h"
#include "sim/Presenter.h"
#include "sim/save/Records.h"
#include "sim/save/SaveSnapshot.h"

namespace airline {
namespace {

constexpr auto kOffersKey = "_banks";
constexpr auto kStockedKey = "_init_banks";
constexpr int kMostAttemptsPerDay = 4;
constexpr int kSumStep = 1000;

}  // namespace

engine::Routine Banks::_Start() {
    // Offers made before loading has finished could be replaced by those that Load reads.
    co_await engine::Until([this] { return isLoad; });
    // A stored flag marks the game as stocked. An empty list would not do, since a player who has
    // taken every offer would get a new stock on the next load.
    if (PlayerSave::GetInt(Utils::GameKey(kStockedKey)) != 0) co_return;
    for (int day = 0; day < maxInit; ++day) GenerateBanks();
    PlayerSave::SetInt(Utils::GameKey(kStockedKey), 1);
}

// The first attempt needs a draw of at least 1 out of 0 to 4, the second a new draw of at least 2.
// A fifth would need 5, so four is the most.
void Banks::GenerateBanks() {
    // The limit is drawn anew each time, so every further attempt is less likely.
    for (int attempt = 0; attempt < engine::Random::Range(0, kMostAttemptsPerDay + 1); ++attempt)
        AttemptOffer();
    // With maxBanks at 30 and 33 offers, the three oldest go. A negative maximum counts as 0.
    const int surplus = engine::Count(items) - std::max(maxBanks, 0);
    if (surplus > 0) items.erase(items.begin(), items.begin() + surplus);
}

void Banks::AttemptOffer() {
    if (nameBanks.empty() || templates.empty()) return;
    const std::string& name = engine::Random::Pick(nameBanks);
    const Template& terms = engine::Random::Pick(templates);
    if (terms.chance < engine::Random::Range(0, 100)) return;

    const int sum =
        engine::Random::Range(engine::Narrow<int>(terms.minSum), engine::Narrow<int>(terms.maxSum));
    items.push_back(std::make_shared<BankItem>(
        BankItem{.name = name,
                 .level = terms.level,
                 .summ = StringExtensions::Round(Money{sum}, kSumStep),
                 .percent = std::nearbyint(engine::Random::Range(terms.minPercent, terms.maxPercent)),
                 .years = engine::Random::Range(terms.minYear, terms.maxYear)}));
}

Banks::Refusal Banks::Check(const BankItem& offer) {
    if (MyCompany::instance->GetAllAssetsWithoutCredits() < offer.summ) return Refusal::Assets;
    return Hub().myLevel() < offer.level ? Refusal::Level : Refusal::None;
}

// The pointer is taken by value: a reference into `items` could change under std::erase while it
// moves the elements.
void Banks::Take(BankItemPtr offer) {
    Hub().Earn(offer->summ);
    // The loan is a separate record, so setting its level and startSumm leaves the offer's object
    // untouched.
    auto loan = std::make_shared<BankItem>(*offer);
    loan->level = 0;
    loan->startSumm = offer->summ;
    MyCompany::instance->myCredits.push_back(std::move(loan));
    std::erase(items, offer);
    Presenter::Current().UpdateMyMoney();
}

bool Banks::CanRepay(const BankItemPtr& loan) {
    // Membership is tested first. Once Repay has removed a loan, a second call for it fails here
    // and charges nothing.
    return Contains(MyCompany::instance->myCredits, loan) && Hub().myMoney >= loan->summ;
}

void Banks::Repay(BankItemPtr loan) {
    if (!CanRepay(loan)) return;
    Hub().Spend(loan->summ);
    std::erase(MyCompany::instance->myCredits, loan);
    Presenter::Current().UpdateMyMoney();
}

engine::Routine Banks::Load() {
    co_await LoadRecord(kOffersKey, &items);
    // Empty entries go first, because the range check reads `years` through each pointer.
    std::erase(items, nullptr);
    DropOutOfRange(kOffersKey, items, "term", 0, BankItem::kLongestTerm, &BankItem::years);
}

void Banks::Save(SaveSnapshot& snapshot) const {
    snapshot.Json(kOffersKey, items);
}

}  // namespace airline
