/*
 * Small builders that the tool scenes share for their camera, meshes and panels. The mesh helpers
 * build on one another and return the renderer for further changes. `Legend` and `Button` only
 * describe interface nodes, which appear once they are passed to `AddScreen`.
 */
#include "tools/launcher/Stage.h"

#include "app/widgets/CanvasOrder.h"

namespace airline::stage {

engine::Camera& AddCamera(engine::Object& scene, engine::Vec3 position) {
    engine::Object& object = scene.AddChild("Camera");
    // The position is set before `LookAt`, which needs it to find the direction. It must not be
    // the origin, the very point looked at.
    object.transform.localPosition = position;
    object.transform.LookAt(engine::Vec3(0));
    auto& camera = object.Add<engine::Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 45;
    camera.backgroundColor = ui::color::kSpace;
    return camera;
}

engine::MeshRenderer& AddMesh(engine::Object& object, std::shared_ptr<const engine::Mesh> mesh,
                              engine::Material material) {
    auto& renderer = object.Add<engine::MeshRenderer>();
    // The mesh is shared and constant, so several renderers may hold the same one.
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(material);
    return renderer;
}

engine::MeshRenderer& AddBall(engine::Object& object, float radius, engine::Material material) {
    constexpr std::uint32_t kMeridians = 96;
    // Each call makes a mesh of its own, centred on the object. To show one ball several times,
    // make the mesh once and use `AddMesh`.
    return AddMesh(object, std::make_shared<engine::Mesh>(engine::Mesh::Ball(radius, kMeridians)),
                   std::move(material));
}

ui::Node Legend(std::string title, std::string help, ui::Nodes controls) {
    ui::Node column = ui::Column({
        ui::Text(std::move(title)).Font(ui::font::kHeading),
        ui::Text(std::move(help)).Font(ui::font::kSmall).Ink(ui::color::kSecondary).Wrapped(),
    });
    // The controls follow the title and the help in the order given.
    for (ui::Node& control : controls) column.Add(std::move(control));
    // The width and the corner are defaults, which a scene can set again on the returned node, as
    // the paths scene does.
    return ui::Panel({column.Gap(ui::kGap)})
        .Pad(ui::kPadding)
        .Width(280)
        .At(ui::Align::Start, ui::Align::Start);
}

ui::Node Button(std::string label, ui::Action onClick) {
    return ui::Pressable(ui::Button::Kind::Normal, {ui::Text(std::move(label)).Font(ui::font::kStrong)},
                         std::move(onClick));
}

void AddScreen(engine::Object& scene, ui::Nodes panels) {
    ui::Screen(canvas_order::kScene, std::move(panels)).Pad(ui::kGap).Build(scene);
}

}  // namespace airline::stage
