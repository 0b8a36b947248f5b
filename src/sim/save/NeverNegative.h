#pragma once

#include <tuple>

#include "company/banks/BankItem.h"
#include "company/books/Accounts.h"
#include "company/problems/Problem.h"
#include "sim/fleet/Airplane.h"

namespace airline {

/// The saved figures that no rule lets fall below zero: prices, costs, rates, counts and the levels they ask
/// for. A save that holds one below zero was edited, and the load treats it as a figure out of all
/// proportion. A game does write some figures below zero, and they are not here: the balance, revenue and
/// profits, parking taken off what a flight spent, the timers that run past zero or read a negative number
/// for none, a fare that the player typed, and coordinates. Each record type lists its own, since one type
/// may serve lists of either kind (a weekday's profit and its traffic, say), and those are left out.
inline constexpr std::tuple kNeverNegative{
    // An airplane in the fleet or in either market.
    &Airplane::cost,
    &Airplane::costFly,
    &Airplane::costService,
    &Airplane::timeService,
    &Airplane::levelLeasing,
    &Airplane::defaultManufacture,
    &Airplane::costManufacture,
    &Airplane::Repair::priceRepair,
    &Airplane::Repair::timerRepaireMaxTime,
    &Airplane::Repair::rangeRepaireDefault,
    &Airplane::Repair::costRepaireDefault,
    &Airplane::TempValues::allFly,
    &Airplane::TempValues::allFlyRevenue,
    &Airplane::TempValues::allFlyPassangers,
    &Airplane::TempValues::tempDaysPayLeasing,
    &Airplane::TempValues::indexFuel,
    &Airplane::Ticket::average,
    &Airplane::Ticket::minimum,
    &Airplane::Ticket::minimumProfit,
    &Airplane::History::seats,
    // A bank's offer, or a loan.
    &BankItem::level,
    &BankItem::summ,
    &BankItem::percent,
    &BankItem::startSumm,
    // A problem, and how those of a kind ended.
    &Problem::pay1,
    &Problem::pay2,
    &Problem::count,
    &Problem::percent,
    &Problem::value,
    &Problem::countWasAdded,
    &ProblemHistory::count,
    &ProblemHistory::count2,
    &ProblemHistory::sum,
    // The costs of a weekday in the books, which are booked as positive amounts.
    &accounts::Values::flyingValue,
    &accounts::Values::personalsValue,
    &accounts::Values::investment,
    &accounts::Values::buyAirplane,
    &accounts::Values::leasing,
    &accounts::Values::credit,
    &accounts::Values::lawyer,
    &accounts::Values::repair,
    &accounts::LawyerStat::valueCourt,
    &accounts::LawyerStat::valueHoutel,
    &accounts::LawyerStat::valuePenalityDeleteRoad,
    &accounts::LawyerStat::valuePenalitySupport,
    &accounts::LawyerStat::valueAirportCrash,
};

/// Sets those of the record's own figures that are below zero to zero, and gives how many there were.
template <class Record>
int ZeroNegativeFigures(Record& record) {
    int found = 0;
    const auto check = [&record, &found]<class Owner, class Figure>(Figure Owner::*member) {
        if constexpr (std::same_as<Owner, Record>) {
            if (record.*member < 0) {
                record.*member = 0;
                ++found;
            }
        }
    };
    std::apply([&check](auto... member) { (check(member), ...); }, kNeverNegative);
    return found;
}

}  // namespace airline
