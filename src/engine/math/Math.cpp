#include "engine/math/Math.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kFullTurn = 360;

float Wrapped(float radians) {
    const float degrees = glm::degrees(radians);
    const float wrapped = degrees < 0 ? degrees + kFullTurn : degrees;
    return wrapped < kFullTurn ? wrapped : 0;
}

}  // namespace

Quat Lerp(Quat from, Quat to, float t) {
    const Quat nearSide = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - Clamp01(t)) + nearSide * Clamp01(t));
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep) {
    const float distance = glm::distance(from, target);
    if (distance == 0 || distance <= maxStep) return target;
    return from + (target - from) / distance * maxStep;
}

float MoveTowards(float from, float target, float maxStep) {
    if (std::abs(target - from) <= maxStep) return target;
    return from + std::copysign(maxStep, target - from);
}

Vec3 Normalized(Vec3 direction) {
    const float length = glm::length(direction);
    return length > 0 ? direction / length : Vec3(0);
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
           glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll turn about the same axis: all of it counts as yaw.
    if (level < 1e-4f) return {Wrapped(pitch), Wrapped(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {Wrapped(pitch), Wrapped(std::atan2(axes[2].x, axes[2].z)),
            Wrapped(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.5f ? kForward : kUp, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Vec3 PointOnSphere(float latitude, float longitude, float radius) {
    const float north = glm::radians(latitude);
    const float east = glm::radians(longitude);
    return radius * Vec3(std::cos(north) * std::cos(east), std::sin(north), std::cos(north) * std::sin(east));
}

Vec2 LatitudeLongitude(Vec3 point) {
    return glm::degrees(
        Vec2(std::atan2(point.y, std::hypot(point.x, point.z)), std::atan2(point.z, point.x)));
}

}  // namespace engine
