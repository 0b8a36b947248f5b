#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace engine {

/// A half-line through the world. Its direction has unit length.
struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;
    /// For a ray from a camera, how many world units one screen point covers. Small things use it to stay
    /// easy to hit; 0 makes the ray exact.
    float pointSize = 0;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Sphere {
    Vec3 center{0};
    float radius = 0;

    /// How far along the ray it enters the sphere. A ray that starts inside never does.
    std::optional<float> Entry(const Ray& ray) const {
        const float nearest = glm::dot(center - ray.origin, ray.direction);
        const float inside = radius * radius - SquaredDistance(ray.At(nearest), center);
        if (inside < 0) return std::nullopt;
        const float entry = nearest - std::sqrt(inside);
        return entry >= 0 ? std::optional(entry) : std::nullopt;
    }

    bool operator==(const Sphere&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) / 2.0f; }

    /// How far along the ray it enters the box: negative for one that starts inside.
    std::optional<float> Entry(const Ray& ray) const {
        const Vec3 toMin = (min - ray.origin) / ray.direction;
        const Vec3 toMax = (max - ray.origin) / ray.direction;
        const Vec3 entries = glm::min(toMin, toMax);
        const Vec3 exits = glm::max(toMin, toMax);
        const float entry = std::max({entries.x, entries.y, entries.z});
        const float exit = std::min({exits.x, exits.y, exits.z});
        return entry <= exit && exit >= 0 ? std::optional(entry) : std::nullopt;
    }
};

}  // namespace engine
