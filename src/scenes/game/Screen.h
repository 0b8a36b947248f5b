#pragma once

#include "engine/scene/Object.h"

namespace airline {

/// Adds the game screen with all its panels to a scene that has its world and its globe.
void AddScreen(engine::Object& scene);

}  // namespace airline
