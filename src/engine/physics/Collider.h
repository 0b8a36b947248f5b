#pragma once

#include <memory>
#include <optional>

#include "engine/math/Ray.h"
#include "engine/scene/Object.h"

namespace engine {

struct Mesh;

/// A shape, in its object's space, that rays can hit.
class Collider : public Component {
public:
    struct Contact {
        float distance = 0;
        Vec2 textureCoord{0};
    };

    /// Above 0 the collider is a pin: a camera's ray hits it, at its object's position, whenever it passes
    /// within this many screen points. It is then as easy to pick from afar as from close by.
    float pickRadius = 0;
    /// Where pins compete, it counts as this many points nearer to the ray than it is.
    float pickAdvantage = 0;

    virtual std::optional<Contact> Intersect(const Ray& ray) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The ray in the object's space, scaled so that distances along it stay those of the world.
    Ray ToLocal(const Ray& ray) const;
};

/// Its texture coordinates are those of a world map with longitude -180 at the left edge.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    std::optional<Contact> Intersect(const Ray& ray) const override;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    std::optional<Contact> Intersect(const Ray& ray) const override;
};

/// Its triangles are hit from either side.
class MeshCollider : public Collider {
public:
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    std::optional<Contact> Intersect(const Ray& ray) const override;

private:
    std::shared_ptr<const Mesh> mesh_;
    Bounds bounds_;
};

}  // namespace engine
