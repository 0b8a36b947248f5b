#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/scene/Object.h"
#include "engine/scene/System.h"

namespace engine {

class Collider;

/// Where a ray met a collider. It holds until the end of the frame.
struct RaycastHit {
    Object* object = nullptr;
    Vec3 point{0};
    float distance = 0;
    /// From 0 to 1, with v upwards.
    Vec2 textureCoord{0};
};

/// Casts rays against the colliders that are enabled on active objects.
class Physics : public System {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    /// The first collider along the ray whose object's layer is in `mask`. A camera's ray prefers the pin
    /// that it passes closest to (see Collider::pickRadius), unless a solid collider of the mask hides that
    /// pin.
    std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask mask = kAllLayers,
                                      float maxDistance = kUnlimited) const;

private:
    friend class Collider;

    std::optional<RaycastHit> FirstSolid(const Ray& ray, LayerMask mask, float maxDistance,
                                         bool skipPins) const;
    std::optional<RaycastHit> ClosestPin(const Ray& ray, LayerMask mask, float maxDistance) const;

    std::vector<const Collider*> colliders_;
};

}  // namespace engine
