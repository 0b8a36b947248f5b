#pragma once

#include "engine/scene/Object.h"

namespace airline {

/// Adds the game screen with all its panels to a scene that has its world, its globe and its music.
void AddScreen(engine::Object& scene);

}  // namespace airline
