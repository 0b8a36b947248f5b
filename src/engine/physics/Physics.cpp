/*
 * Answers ray queries by going through the registered colliders one by one. A ray with a point
 * size looks for pins first and falls back to solid shapes when no pin qualifies; for other rays a
 * pin is tested by its shape. The pin search uses the solid search to drop pins that are hidden.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"

namespace engine {
namespace {

/// A pin that stands on a surface must not count as being behind it.
constexpr float kSurfaceTolerance = 0.05f;

bool IsIn(LayerMask mask, const Collider& collider) {
    return (mask & MaskOf(collider.Owner().layer)) != 0;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, LayerMask mask, float maxDistance) const {
    const bool picksPins = ray.pointSize > 0;
    if (picksPins) {
        if (auto pin = ClosestPin(ray, mask, maxDistance)) return pin;
    }
    return FirstSolid(ray, mask, maxDistance, picksPins);
}

std::optional<RaycastHit> Physics::FirstSolid(const Ray& ray, LayerMask mask, float maxDistance,
                                              bool skipPins) const {
    std::optional<RaycastHit> first;
    for (const Collider* collider : colliders_) {
        if (!IsIn(mask, *collider) || (skipPins && collider->pickRadius > 0)) continue;
        const auto contact = collider->Intersect(ray);
        if (!contact || contact->distance > maxDistance) continue;
        // Each hit lowers the limit for the colliders after it, so the last one accepted is the
        // nearest.
        maxDistance = contact->distance;
        first = RaycastHit{&collider->Owner(), ray.At(maxDistance), maxDistance, contact->textureCoord};
    }
    return first;
}

std::optional<RaycastHit> Physics::ClosestPin(const Ray& ray, LayerMask mask, float maxDistance) const {
    std::optional<RaycastHit> closest;
    float leastMiss = kUnlimited;
    for (const Collider* collider : colliders_) {
        if (collider->pickRadius <= 0 || !IsIn(mask, *collider)) continue;
        const Vec3 center = collider->GetTransform().Position();
        const float distance = glm::dot(center - ray.origin, ray.direction);
        // Turns the sideways distance into screen points: 0.1 units at a point size of 0.02 is a
        // miss of 5.
        const float miss = glm::distance(ray.At(distance), center) / ray.pointSize;
        if (distance < 0 || distance > maxDistance) continue;
        // The advantage helps against other pins but does not widen the reach. A miss of 6 with an
        // advantage of 3 beats a plain miss of 4, yet still needs a pickRadius of at least 6.
        if (miss > collider->pickRadius || miss - collider->pickAdvantage >= leastMiss) continue;

        // The ray is shifted sideways to run through the pin's center, so what counts is whether
        // the pin itself is hidden, not the spot beside it that the ray passes.
        const Ray sight{center - ray.direction * distance, ray.direction};
        if (FirstSolid(sight, mask, distance - kSurfaceTolerance, true)) continue;
        leastMiss = miss - collider->pickAdvantage;
        closest = RaycastHit{&collider->Owner(), center, distance};
    }
    return closest;
}

}  // namespace engine
