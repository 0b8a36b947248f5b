/*
 * Builds the scene for drawing on the globe and baking what was drawn. `GeoData` and
 * `EarthMapping` meet in the "Lines" object: the first adds lines there, the second gathers them
 * from it. Two invisible spheres on separate layers take the rays, one for the ground and a
 * slightly larger one for drawing.
 */
#include "app/SettingKeys.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/physics/Collider.h"
#include "globe/Layers.h"
#include "globe/earth/Earth.h"
#include "tools/geo/EarthMapping.h"
#include "tools/geo/GeoData.h"
#include "tools/launcher/Stage.h"
#include "tools/launcher/ToolScenes.h"

namespace airline {
namespace {

/// Lines are drawn a little above the ground, which would otherwise cut into their baked ribbons.
constexpr float kDrawingRadius = Earth::kRadius + 0.3f;
// Lower than the drawing radius, so that drawn lines lie above the outlines.
constexpr float kOutlineRadius = Earth::kRadius + 0.01f;

void AddCamera(engine::Object& rig, EarthMapping& mapping) {
    // Latitude 28 and longitude 18. The position is set first, because `LookAt` turns the rig from
    // where it stands.
    rig.transform.localPosition = engine::PointOnSphere(28, 18, RotateCamera::kDistance);
    rig.transform.LookAt(engine::Vec3(0));
    mapping.rotateCamera = rig.Add<RotateCamera>();
    mapping.rotateCamera->speedRotate = setting::kUsualRotationSpeed;
    mapping.cam = Earth::AddCamera(rig.AddChild("Camera"), 22);
    mapping.cam->backgroundColor = ui::color::kSpace;
}

void AddCollider(engine::Object& object, int layer, float radius) {
    object.layer = layer;
    object.Add<engine::SphereCollider>().radius = radius;
}

}  // namespace

void BuildGeoScene(engine::Object& root) {
    engine::Object& ground = root.AddChild("Earth");
    stage::AddBall(ground, Earth::kRadius, {.color = ui::color::kControl, .shading = 0.5f});
    AddCollider(ground, layer::kEarth, Earth::kRadius);
    AddCollider(root.AddChild("Drawing sphere"), GeoData::kEarthSphereLayer, kDrawingRadius);

    auto& geo = root.Add<GeoData>();
    geo.radius = kOutlineRadius;
    // The outlines are loaded, and the radius set, before `AddOutlines`, which works from both at
    // once.
    geo.geoData = engine::ReadJsonFile<Geodata>(engine::Paths::GameData("tools/outlines.json"));
    geo.AddOutlines(root.AddChild("Outlines"),
                    {.startColor = ui::color::kTraffic, .endColor = ui::color::kTraffic}, 1);

    auto& mapping = root.Add<EarthMapping>();
    mapping.linesParent = root.AddChild("Lines");
    mapping.meshParent = root.AddChild("Baked meshes");
    mapping.material.color = ui::color::kAccent;
    AddCamera(root.AddChild("Camera rig"), mapping);
    // It has to stand under `linesParent`, since `BeginLine` adds later lines beside it and the
    // bake looks only there. `GeoData::Start` uses the handle unchecked, so it is set while the
    // scene is built.
    geo.line = mapping.linesParent->AddChild("line").Add<engine::LineRenderer>();
    geo.line->width = 4;
    // Above the outlines at 1. A baked mesh takes its line's order plus one, so it comes to 3.
    geo.line->sortingOrder = 2;

    const auto bake = [&mapping] {
        // A bake that is still waiting would otherwise go on and add its meshes beside those of
        // the new one.
        mapping.StopRoutines();
        mapping.meshParent->DestroyChildren();
        mapping.StartRoutine(mapping._Bake());
    };
    stage::AddScreen(root,
                     {stage::Legend("Geo",
                                    "Ctrl and click: add a point to the line\nN: begin a new line\nRight "
                                    "button: turn the globe\nWheel: zoom\nBaked lines turn amber.",
                                    {stage::Button("Bake", bake)})});
}

}  // namespace airline
