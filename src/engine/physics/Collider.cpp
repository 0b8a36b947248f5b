/*
 * Tests rays against spheres, boxes and triangle meshes, and keeps the list of colliders that
 * Physics walks. Enabling a collider adds its raw pointer to that list and disabling takes it out,
 * so the pointer must not outlive the enabled state. Boxes and meshes bring the ray into object
 * space, while the sphere is tested in world space.
 */
#include "engine/physics/Collider.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "engine/physics/Physics.h"
#include "engine/render/world/Mesh.h"

namespace engine {

void Collider::OnEnable() {
    Use<Physics>().colliders_.push_back(this);
}

void Collider::OnDisable() {
    std::erase(Use<Physics>().colliders_, this);
}

// The direction is deliberately left unnormalised. At a scale of 2 a unit direction becomes half
// as long, so a distance of 10 covers 5 local units, which are 10 in the world.
Ray Collider::ToLocal(const Ray& ray) const {
    const Transform& transform = GetTransform();
    return {transform.ToLocal(ray.origin),
            glm::inverse(transform.Rotation()) * ray.direction / transform.Scale()};
}

std::optional<Collider::Contact> SphereCollider::Intersect(const Ray& ray) const {
    const Transform& transform = GetTransform();
    // Only the x scale counts, so an uneven scale still gives a round sphere.
    const auto entry = Sphere{transform.Position(), radius * transform.Scale().x}.Entry(ray);
    if (!entry) return std::nullopt;
    const Vec2 place = LatitudeLongitude(transform.ToLocal(ray.At(*entry)));
    // Longitude 90 gives u = 0.75 and latitude 45 gives v = 0.75.
    return Contact{*entry, {place.y / 360 + 0.5f, place.x / 180 + 0.5f}};
}

std::optional<Collider::Contact> BoxCollider::Intersect(const Ray& ray) const {
    const auto entry = Bounds{-size / 2.0f, size / 2.0f}.Entry(ToLocal(ray));
    if (!entry || *entry < 0) return std::nullopt;
    return Contact{*entry};
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    if (mesh_) bounds_ = mesh_->GetBounds();
}

std::optional<Collider::Contact> MeshCollider::Intersect(const Ray& ray) const {
    const Ray local = ToLocal(ray);
    if (!mesh_ || !bounds_.Entry(local)) return std::nullopt;

    std::optional<Contact> first;
    // Three indices make a triangle; an incomplete group at the end is ignored.
    for (std::size_t i = 0; i + 2 < mesh_->triangles.size(); i += 3) {
        const auto corner = [&](const auto& values, std::size_t n) {
            return values.at(mesh_->triangles[i + n]);
        };
        const auto& vertices = mesh_->vertices;
        Vec2 weights{};
        float distance = 0;
        const bool hit =
            glm::intersectRayTriangle(local.origin, local.direction, corner(vertices, 0), corner(vertices, 1),
                                      corner(vertices, 2), weights, distance);
        if (!hit || distance < 0 || (first && first->distance <= distance)) continue;
        first = Contact{distance};
        if (const auto& uv = mesh_->uv; !uv.empty()) {
            // The weights belong to the second and third corners, and the first gets the rest:
            // weights of 0.25 and 0.25 leave it 0.5.
            first->textureCoord = corner(uv, 0) * (1 - weights.x - weights.y) + corner(uv, 1) * weights.x +
                                  corner(uv, 2) * weights.y;
        }
    }
    return first;
}

}  // namespace engine
