#pragma once

#include "engine/render/world/MeshRenderer.h"
#include "globe/camera/RotateCamera.h"

namespace airline {

/// Bakes drawn lines into meshes. A line's ribbon faces the camera, so the camera is first turned to each.
class EarthMapping : public engine::Component {
public:
    engine::Handle<engine::Object> linesParent;
    engine::Handle<engine::Object> meshParent;
    engine::Material material;
    engine::Handle<engine::Camera> cam;
    engine::Handle<RotateCamera> rotateCamera;

    engine::Routine _Bake();
};

}  // namespace airline
