/*
 * Builds the visible globe and ties it to the simulation hub. AddGlobe creates the earth first and
 * makes it the parent of routes, then replaces the hub's templates, marks the cities and adds the
 * camera, the range ring and the route builder. The helpers hand back what they create, and
 * AddRouteBuilder joins these results with the hub's catalogue. It reads the parent and the road
 * template from the hub, so both must be set before it runs.
 */
#include "scenes/game/GlobeObjects.h"

#include "app/SettingKeys.h"
#include "engine/physics/Collider.h"
#include "engine/render/world/MeshRenderer.h"
#include "globe/Layers.h"
#include "globe/camera/RotateCamera.h"
#include "globe/earth/Earth.h"
#include "globe/earth/SpereControllerMove.h"
#include "globe/routes/RaycastCamera.h"
#include "globe/view/CityMarker.h"
#include "globe/view/CityNames.h"
#include "globe/view/GlobeView.h"
#include "globe/view/Looks.h"
#include "globe/view/MapTarget.h"
#include "sim/GameController.h"
#include "sim/city/City.h"

namespace airline {
namespace {

/// A new game opens over Europe and the Atlantic.
constexpr float kFirstLatitude = 43;
constexpr float kFirstLongitude = -4;
constexpr float kFirstZoom = 12;
constexpr float kFullMarkersZoom = 10;
constexpr float kClosestZoom = 2.5f;

constexpr int kArcSamples = 25;
/// Every arc climbs this high whatever its length, and the climb counts as distance flown, so it is kept low.
constexpr float kArcHeight = 0.08f;
/// A pointer near a city snaps to it, so little more is needed; what is allowed here stretches every range.
constexpr float kReleaseReach = 0.3f;

// Gives the object a collider but nothing to draw, so the callers add the visible part. The layer
// is what tells two balls of equal radius apart.
engine::Object& AddBall(engine::Object& parent, std::string name, int onLayer) {
    engine::Object& ball = parent.AddChild(std::move(name));
    ball.layer = onLayer;
    ball.Add<engine::SphereCollider>().radius = Earth::kRadius;
    return ball;
}

engine::Object& AddEarth(engine::Object& scene) {
    engine::Object& earth = AddBall(scene, "Earth", layer::kEarth);
    earth.Add<SpereControllerMove>();
    earth.Add<Earth>().sortingOrder = order::kEarth;
    earth.Add<CityNames>().sortingOrder = order::kNames;
    earth.Add<GlobeView>();
    // The ocean ball coincides with the earth ball, so it needs its own layer: the route builder
    // has one mask for the ground and another for looking up ocean pixels.
    AddBall(earth, "Ocean", layer::kOcean).Add<engine::MeshRenderer>().material.mainTexture =
        Earth::LoadOceanTexture();
    return earth;
}

engine::Object& AddCamera(engine::Object& scene) {
    engine::Object& rig = scene.AddChild("Camera rig");
    rig.transform.localPosition =
        engine::PointOnSphere(kFirstLatitude, kFirstLongitude, RotateCamera::kDistance);
    // The earth stays at the origin, so looking at zero centers it in the view.
    rig.transform.LookAt(engine::Vec3(0));
    auto& orbit = rig.Add<RotateCamera>();
    orbit.minZoom = kClosestZoom;
    orbit.speedRotate = setting::kUsualRotationSpeed;
    engine::Camera& camera = Earth::AddCamera(rig.AddChild("Main camera"), kFirstZoom);
    camera.markersShrinkFrom = kFullMarkersZoom;
    return camera.Owner();
}

/// How far along the ground an airplane gets. An arc is measured only up to its last sample, so that is a
/// little more than its range.
float Reach(float range) {
    // With 25 samples the last one lies at 24/25 of the chord. Counted from the middle of the
    // chord, where the ends are -1 and 1, that is 1 - 2/25 = 0.92.
    constexpr float kLastSample = 1 - 2.0f / kArcSamples;
    constexpr int kRefinements = 8;
    // Half a turn is the farthest that two points on a sphere can be apart, so longer ranges are
    // capped there.
    const float measured = std::min(range / Earth::kRadius, glm::pi<float>());
    float angle = measured;
    for (int i = 0; i < kRefinements; ++i) {
        // Solves angle/2 + atan(0.92 * tan(angle/2)) = measured, the angle covered up to the last
        // sample. Each pass leaves less than a twentieth of the error, so eight are plenty. A
        // small range grows by about 1/0.96, or 4%, while half a turn stays as it is. Using atan2
        // keeps that last case finite, where the cosine reaches zero.
        angle += measured - angle / 2 - std::atan2(kLastSample * std::sin(angle / 2), std::cos(angle / 2));
    }
    return angle * Earth::kRadius;
}

engine::Decal& AddRangeRing(engine::Object& scene) {
    auto& ring = scene.AddChild("Range ring").Add<engine::Decal>();
    ring.sortingOrder = order::kRangeRing;
    ring.material = {.color = look::kTape.WithAlpha(0.13f), .rimColor = look::kRoute, .rimWidth = 2};
    // Starts hidden; the route builder gets the ring as its projector.
    ring.SetEnabled(false);
    return ring;
}

void AddRouteBuilder(engine::Object& camera, engine::Decal& ring, const GameController& hub) {
    auto& builder = camera.Add<RaycastCamera>();
    builder.resolutionRoad = kArcSamples;
    builder.maxHeighRoad = kArcHeight;
    // Read as position, height and slope, the keys fit the parabola 4t(1 - t): zero at both ends,
    // 1 in the middle, with slopes of 4 and -4.
    builder.roadCurve = {{{0, 0, 4}, {0.5f, 1, 0}, {1, 0, -4}}};
    builder.heightRay = Earth::kRadius + 1;
    builder.dstToConnect = kReleaseReach;
    builder.layerMaskEarth = engine::MaskOf(layer::kEarth);
    builder.layerMaskCity = engine::MaskOf(layer::kCity);
    builder.layerMaskForGetPixel = engine::MaskOf(layer::kOcean);
    builder.hitColor = Earth::kOcean;

    builder.sphere = hub.parentRoad->Get<SpereControllerMove>();
    builder.prefabRoad = hub.prefabRoad;
    builder.parentRoad = hub.parentRoad;
    builder.colorCreate = builder.colorCreated = look::kRoute;
    builder.colorDeactivate = look::kHeldRoute;
    builder.colorActive = look::kHighlight;
    builder.colorMeasure = look::kTape;

    builder.projector = ring;
    for (const AirplanePlorvant& type : hub.airplanes) {
        // Reach is measured from the center outwards, so the full width is twice that. The entries
        // follow the order of hub.airplanes.
        builder.dstDecals.push_back({type.lengthFlightReal, 2 * Reach(type.lengthFlight()), Earth::kRadius});
    }
}

}  // namespace

void AddGlobe(engine::Object& scene, GameController& hub) {
    hub.parentRoad = AddEarth(scene);
    hub.prefabRoad = {"Route", GlobeView::BuildRoad};
    for (auto& [model, prefab] : hub.prefabAirplanes) {
        // The lambda keeps its own copy of the model name, because it is called after this loop
        // has ended.
        prefab = {model, [name = model](engine::Object& object) { GlobeView::BuildAirplane(object, name); }};
    }
    for (const auto& city : hub.cities) CityMarker::AddTo(*city);
    MapTarget::AddTo(scene);
    // The camera and the ring may be created in either order, since neither takes anything from
    // the other.
    AddRouteBuilder(AddCamera(scene), AddRangeRing(scene), hub);
}

}  // namespace airline
