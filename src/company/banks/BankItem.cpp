/*
 * Works out a loan's weekly charge from the sum taken, not from what is still owed, so it stays
 * level over the term.
 */
#include "company/banks/BankItem.h"

#include "engine/math/Checked.h"

namespace airline {

// Whole division drops the remainder: 10000 over one year gives 10000 / 48 = 208. A term of 0
// years would divide by zero, so it has no principal part.
Money BankItem::WeeklyPrincipal(Money taken) const {
    return years == 0 ? 0 : taken / (Money{years} * kChargesPerYear);
}

float BankItem::WeeklyInterest(Money taken) const {
    return percent * static_cast<float>(taken) / 100 / kChargesPerYear;
}

// At 5 percent, 10000 over one year costs 10.41 interest plus 208 principal, quoted as 218.
int BankItem::QuotedPayment(Money taken) const {
    return engine::Truncate(WeeklyInterest(taken) + static_cast<float>(WeeklyPrincipal(taken)));
}

}  // namespace airline
