#pragma once

#include "engine/render/world/Camera.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/ui/Ui.h"

/// What the tool scenes are put together from. They are for developers, so their labels are plain English.
namespace airline::stage {

/// A perspective camera that looks at the origin.
engine::Camera& AddCamera(engine::Object& scene, engine::Vec3 position);

engine::MeshRenderer& AddMesh(engine::Object& object, std::shared_ptr<const engine::Mesh> mesh,
                              engine::Material material);
engine::MeshRenderer& AddBall(engine::Object& object, float radius, engine::Material material);

/// A panel in the top left corner: the scene's name, how to use it, and its controls.
ui::Node Legend(std::string title, std::string help, ui::Nodes controls = {});
ui::Node Button(std::string label, ui::Action onClick);

void AddScreen(engine::Object& scene, ui::Nodes panels);

}  // namespace airline::stage
