/*
 * Sets two ways of flying side by side: a large group driven by FlightsController's jobs and a
 * small one whose models follow a ring of points by themselves. Both share one airplane mesh, and
 * both use TestFlightMove to name the pivots of a model. The templates only describe a model; the
 * models are made when the rigs start, so counts and points must be set here first.
 */
#include "engine/math/Random.h"
#include "engine/render/world/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "tools/flights/FlightsController.h"
#include "tools/flights/TestFlight.h"
#include "tools/launcher/Stage.h"
#include "tools/launcher/ToolScenes.h"

namespace airline {
namespace {

using engine::Object;
using engine::Vec3;
using SharedMesh = std::shared_ptr<const engine::Mesh>;

constexpr int kJobModels = 1000;
constexpr int kPathModels = 40;
constexpr float kFarthestStart = 110;
constexpr int kPathPoints = 13;
constexpr float kPathRadius = 16;

/// Nose forward, wings along x.
SharedMesh AirplaneMesh() {
    // Every three corners form a triangle, five in all. The loop below adds them once as they are
    // and once with x negated, which gives ten triangles and 30 vertices.
    const std::vector<Vec3> rightHalf{
        {0, 0, 0.9f},       {0.11f, 0, 0.55f}, {0, 0, -0.8f},     {0, 0, 0.55f},      {0.11f, 0, 0.55f},
        {0.08f, 0, -0.7f},  {0, 0, 0.35f},     {0.9f, 0, -0.25f}, {0, 0, -0.1f},      {0, 0, -0.5f},
        {0.36f, 0, -0.85f}, {0, 0, -0.78f},    {0, 0, -0.4f},     {0, 0.35f, -0.85f}, {0, 0, -0.78f},
    };
    auto mesh = std::make_shared<engine::Mesh>();
    for (const float side : {1.0f, -1.0f}) {
        for (const Vec3 corner : rightHalf) {
            // The size before the append is the index of the corner about to be added. No corner
            // is shared, so each triangle gets normals of its own.
            mesh->triangles.push_back(static_cast<std::uint32_t>(mesh->vertices.size()));
            mesh->vertices.emplace_back(corner.x * side, corner.y, corner.z);
        }
    }
    mesh->RecalculateNormals();
    return mesh;
}

void BuildJobModel(Object& model, const SharedMesh& mesh) {
    const engine::Vec2 spot = engine::Random::InsideUnitCircle() * kFarthestStart;
    // The flat spot is laid on the ground plane: its y becomes z, and the height stays 0.
    model.transform.localPosition = {spot.x, 0, spot.y};
    auto& pivots = model.Add<TestFlightMove>();
    pivots.body = model.AddChild("Body");
    // The jobs tilt the body about x, which evens out wings that lie along y.
    const Vec3 wingTip = engine::kUp * FlightsController::kWingSpan / 2.0f;
    pivots.local = pivots.body->AddChild("Left wing");
    pivots.local->transform.localPosition = -wingTip;
    pivots.local2 = pivots.body->AddChild("Right wing");
    pivots.local2->transform.localPosition = wingTip;

    Object& shape = pivots.body->AddChild("Shape");
    // The mesh has its wings along x; a quarter turn about z lays them along y, in line with the
    // wing pivots.
    shape.transform.localRotation = engine::FromEuler({0, 0, 90});
    stage::AddMesh(shape, mesh, {.color = ui::color::kTraffic, .shading = 0.4f});
}

void BuildPathModel(Object& model, const SharedMesh& mesh) {
    model.transform.localPosition = engine::kRight * kPathRadius;
    auto& pivots = model.Add<TestFlightMove>();
    pivots.isNotJob = true;
    pivots.local = model.AddChild("Heading");
    pivots.local2 = model.AddChild("Eased heading");
    // "Heading" snaps to the next point and "Eased heading" follows it gradually. The body hangs
    // under the second, so only the smooth turn is seen.
    pivots.body = pivots.local2->AddChild("Body");
    stage::AddMesh(*pivots.body, mesh, {.color = ui::color::kAccent, .shading = 0.4f});
    // Kept inactive until TestFlight has filled the path and activates it. Starting with an empty
    // path would switch the movement off at once.
    model.SetActive(false);
}

void AddPathRig(Object& rig, const SharedMesh& mesh) {
    auto& flights = rig.Add<TestFlight>();
    flights.count = kPathModels;
    flights.model = {"Airplane", [mesh](Object& model) { BuildPathModel(model, mesh); }};
    auto& line = rig.Add<engine::LineRenderer>();
    line.SetColor(ui::color::kSelectedBorder);
    for (int i = 0; i < kPathPoints; ++i) {
        Object& point = rig.AddChild("Point");
        // Thirteen points make twelve steps of 30 degrees. The last one, at 360, falls on the
        // first and closes the drawn ring.
        point.transform.localPosition =
            engine::PointOnSphere(0, 360.0f * static_cast<float>(i) / (kPathPoints - 1), kPathRadius);
        // Points and models are children of the same rig, so their local positions can be compared
        // directly.
        flights.points.emplace_back(point);
        line.positions.push_back(point.transform.localPosition);
    }
}

}  // namespace

void BuildFlightsScene(Object& root) {
    stage::AddCamera(root, {0, 42, -36});
    stage::AddBall(root.AddChild("Origin"), 3, {.color = ui::color::kCountry, .shading = 0.8f});

    const SharedMesh mesh = AirplaneMesh();
    auto& controller = root.AddChild("Job rig").Add<FlightsController>();
    controller.count = kJobModels;
    controller.model = {"Airplane", [mesh](Object& model) { BuildJobModel(model, mesh); }};
    AddPathRig(root.AddChild("Path rig"), mesh);

    // The name is copied into the callback, which runs only when the button is pressed.
    const auto restart = [name = root.name] { engine::Use<engine::Scenes>().Load(name); };
    const std::string help = fmt::format(
        "Blue: {} models that parallel jobs fly to the origin.\n"
        "Amber: {} that follow a path by themselves.",
        kJobModels, kPathModels);
    stage::AddScreen(root, {stage::Legend("Flights", help, {stage::Button("Start again", restart)})});
}

}  // namespace airline
