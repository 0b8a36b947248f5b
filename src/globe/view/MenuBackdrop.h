#pragma once

#include "engine/scene/Object.h"

namespace airline {

/// Puts the globe behind the main menu, low on the right, with a few airplanes shuttling between cities.
void AddMenuBackdrop(engine::Object& scene);

}  // namespace airline
