#pragma once

#include "engine/scene/Object.h"

namespace airline {

/// Marks the object at the centre of the globe, which airplanes, the range ring and the samples of an arc all
/// face.
class SpereControllerMove : public engine::Component {};

}  // namespace airline
