/*
 * Builds the objects of routes and flying airplanes, and later fills, colours and shows a route's
 * line. DrawRoad finds the line renderer that BuildRoad's look added to the same object, then
 * finishes through ShowRoad and ColorRoad, so a newly drawn route is visible and in its active
 * colour.
 */
#include "globe/view/GlobeView.h"

#include "engine/physics/Collider.h"
#include "globe/Layers.h"
#include "globe/routes/RaycastCamera.h"
#include "globe/view/Looks.h"
#include "sim/fleet/FlyingAirplane.h"
#include "sim/routes/LineRoad.h"

namespace airline {
namespace {

constexpr float kHighlightScale = 1.25f;

}  // namespace

void GlobeView::BuildRoad(engine::Object& object) {
    object.Add<LineRoad>();
    look::AddRouteLine(object);
}

void GlobeView::BuildAirplane(engine::Object& object, std::string_view model) {
    auto& flying = ObjectInScene::Airplane::AddTo(object);
    object.layer = layer::kAirplane;
    auto& collider = object.Add<engine::BoxCollider>();
    collider.pickRadius = look::kPickRadius;
    flying.boxCollider = collider;

    const engine::Sprite shape = look::AirplaneShape(model);
    look::AddAirplaneShape(*flying.bodyObject, *flying.parent, shape, engine::kWhite);
    // The highlighted twin shares the shape and the heading of the plain one, but takes the route
    // colour and is a quarter larger.
    look::AddAirplaneShape(*flying.bodyObjectActive, *flying.parent, shape, look::kRoute);
    flying.bodyObjectActive->transform.localScale = engine::Vec3(kHighlightScale);
}

void GlobeView::DrawRoad(LineRoad& road) {
    std::vector<engine::Vec3> points;
    points.reserve(road.saved.path.size());
    for (const auto& point : road.saved.path) points.push_back(point.BrellVector());
    RaycastCamera::Lay(road.Owner().Get<engine::LineRenderer>(), points);
    ShowRoad(road, true);
    ColorRoad(road, true);
}

void GlobeView::ColorRoad(LineRoad& road, bool active) {
    // The colours are fields of RaycastCamera, so its instance has to exist before a route is
    // drawn or coloured.
    RaycastCamera& builder = *RaycastCamera::instance;
    builder.ColorRoute(road, active ? builder.colorCreated : builder.colorDeactivate);
}

void GlobeView::ShowRoad(LineRoad& road, bool shown) {
    road.Owner().Get<engine::LineRenderer>().SetEnabled(shown);
}

}  // namespace airline
