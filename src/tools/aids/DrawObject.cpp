/*
 * Shows a box collider as a cube on a child object, whose visibility, colour and scale are
 * refreshed in each late update.
 */
#include "tools/aids/DrawObject.h"

#include "engine/platform/Device.h"
#include "engine/render/world/Mesh.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace airline {
namespace {

engine::Mesh UnitCube() {
    engine::Mesh cube;
    for (const float z : {-0.5f, 0.5f}) {
        for (const float y : {-0.5f, 0.5f}) {
            for (const float x : {-0.5f, 0.5f}) cube.vertices.emplace_back(x, y, z);
        }
    }
    // The loops above run x fastest and z slowest, so a corner's index is 1 for positive x, plus 2
    // for positive y, plus 4 for positive z. Corner 5 is (0.5, -0.5, 0.5).
    cube.triangles = {0, 2, 3, 0, 3, 1, 5, 7, 6, 5, 6, 4, 4, 6, 2, 4, 2, 0,
                      1, 3, 7, 1, 7, 5, 2, 6, 7, 2, 7, 3, 4, 0, 1, 4, 1, 5};
    return cube;
}

}  // namespace

void DrawObject::Start() {
    // Leaves before cube_ is made, so the component must be off: LateUpdate uses cube_ without a
    // check.
    if (!engine::Use<engine::Device>().IsEditor()) return SetEnabled(false);
    if (!box) box = Owner().Find<engine::BoxCollider>();
    cube_ = Owner().AddChild("Box").Add<engine::MeshRenderer>();
    cube_->mesh = std::make_shared<const engine::Mesh>(UnitCube());
}

void DrawObject::LateUpdate() {
    cube_->Owner().SetActive(isShow && box);
    cube_->material.color = color;
    if (box) cube_->GetTransform().localScale = box->size;
}

}  // namespace airline
