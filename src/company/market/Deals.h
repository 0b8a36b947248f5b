#pragma once

#include "sim/fleet/Airplane.h"

/// What the player can do with an offer or with an airplane of the fleet. A deal that its Can... test refuses
/// changes nothing, and gives null or false.
namespace airline::deal {

/// The ids of the fleet are drawn below it.
inline constexpr int kIdLimit = 99999;

bool CanAfford(const Airplane& offer);
bool CanLease(const Airplane& offer);

/// Each gives the new member of the fleet. An ordered type stays on offer; the others leave the market.
AirplanePtr Buy(AirplanePtr offer);
AirplanePtr Lease(AirplanePtr offer);
AirplanePtr Order(AirplanePtr offer);

/// The months that an order would take. Every open order with the same maker adds to them.
int BuildMonths(const Airplane& offer);

/// Being built or repaired, and so out of the player's hands.
bool IsInWorkshop(const Airplane& airplane);
/// It has to be repaired before it may fly again.
bool AwaitsRepair(const Airplane& airplane);
bool CanTakeRoute(const Airplane& airplane);

/// Whether it can be sold or, when it is leased, returned.
bool CanPartWith(const Airplane& airplane);
bool Sell(AirplanePtr airplane);
bool Return(AirplanePtr airplane);

/// The lessor pays for regular repairs, but not for damage.
Money RegularRepairPrice(const Airplane& airplane);
Money RepairPrice(const Airplane& airplane);
bool CanPayForRepair(const Airplane& airplane);
/// Sets how long the repair of a parked airplane that is due for one will take.
void PlanRepair(Airplane& airplane);
bool Repair(Airplane& airplane);

/// The airplane leaves its route after its next landing.
bool TakeOffRoute(const AirplanePtr& airplane);

}  // namespace airline::deal
