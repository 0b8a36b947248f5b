#pragma once

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An axis-aligned rectangle. With y up, `min` is its bottom left corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }

    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The interpolations hold `t` between 0 and 1.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
Quat Lerp(Quat from, Quat to, float t);

inline float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

/// Whether two points are the same but for rounding.
inline bool IsSamePoint(Vec3 a, Vec3 b) {
    return SquaredDistance(a, b) < 1e-10f;
}

/// One step of at most `maxStep`, which lands exactly on `target` when that is near enough.
Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep);
float MoveTowards(float from, float target, float maxStep);

/// The zero vector stays zero.
Vec3 Normalized(Vec3 direction);

/// 0 when either direction has no length.
float AngleBetween(Vec3 a, Vec3 b);

/// Euler angles are applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);

/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

/// Turns +z to `forward`, with +y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The point of a sphere about the origin at a latitude and longitude.
Vec3 PointOnSphere(float latitude, float longitude, float radius);

/// The inverse of PointOnSphere: x is the latitude, y the longitude.
Vec2 LatitudeLongitude(Vec3 point);

}  // namespace engine
