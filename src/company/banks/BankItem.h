#pragma once

#include <memory>
#include <string>

#include "sim/Units.h"

namespace airline {

/// A bank's offer, or a loan that has been taken.
struct BankItem {
    static constexpr int kChargesPerYear = 48;
    /// Far longer than any bank lends for.
    static constexpr int kLongestTerm = 100;

    /// A text key.
    std::string name;
    /// The company level that an offer asks for.
    int level = 0;
    /// What is offered, or still owed.
    Money summ = 0;
    /// For each year, always on the whole sum that was taken.
    float percent = 0;
    int years = 0;
    /// What was taken; 0 on an offer.
    Money startSumm = 0;

    /// The two parts of the weekly charge on a loan of `taken`.
    Money WeeklyPrincipal(Money taken) const;
    float WeeklyInterest(Money taken) const;
    /// The charge as the bank quotes it, which may be off by rounding.
    int QuotedPayment(Money taken) const;

    void Fields(auto& field) {
        field("name", name);
        field("level", level);
        field("summ", summ);
        field("percent", percent);
        field("years", years);
        field("startSumm", startSumm);
    }
};

using BankItemPtr = std::shared_ptr<BankItem>;

}  // namespace airline
