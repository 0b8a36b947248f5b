#pragma once

#include "engine/scene/Object.h"

namespace airline {

class GameController;

/// Adds the earth, the camera and the route builder, marks the hub's cities, and gives the hub its templates
/// of routes and airplanes. The hub must have its cities and its catalogue by then.
void AddGlobe(engine::Object& scene, GameController& hub);

}  // namespace airline
