#pragma once

#include "support/game/TestGame.h"

namespace airline {

/// The shipped world with every waiting pool raised to 3,000.
WorldData LateWorld();

/// Turns a game that has just been started into the largest that a player is likely to build: 300 routes
/// that join all cities and 600 airplanes, which have been flying for some days and carry the totals of a
/// long game, 20 million passengers each.
void BuildLateGame(TestGame& game);

}  // namespace airline
