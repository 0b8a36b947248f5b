#pragma once

#include "engine/scene/Object.h"

namespace airline {

/// Adds the viewer's panels, and the components behind them.
void AddViewerScreen(engine::Object& scene);

}  // namespace airline
