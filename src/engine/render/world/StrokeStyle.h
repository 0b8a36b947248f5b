#pragma once

#include "engine/math/Color.h"

namespace engine {

/// How a line in the world looks. Widths are in points.
struct StrokeStyle {
    Color startColor = kWhite;
    Color endColor = kWhite;
    float width = 1;
    /// A wider line beneath it that sets it off from any ground. It fades with the line.
    Color casingColor = kClear;
    float casingWidth = 0;
};

}  // namespace engine
