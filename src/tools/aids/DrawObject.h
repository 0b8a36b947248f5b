#pragma once

#include "engine/math/Color.h"
#include "engine/physics/Collider.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace airline {

/// Makes a box collider visible, in the editor only.
class DrawObject : public engine::Component {
public:
    bool isShow = true;
    engine::Color color = engine::kWhite;
    /// The one on its own object, unless another is set.
    engine::Handle<engine::BoxCollider> box;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::MeshRenderer> cube_;
};

}  // namespace airline
