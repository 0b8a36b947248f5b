#pragma once

#include "engine/scene/Object.h"

namespace airline {

struct WorldData;

/// The game as it is played: the rules of that world, the globe and the screen.
void BuildGameScene(engine::Object& root, const WorldData& data);

}  // namespace airline
