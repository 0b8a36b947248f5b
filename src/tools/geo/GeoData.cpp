/*
 * Places longitude and latitude pairs on a sphere, thins the resulting points, and makes closed
 * lines or meshes of them. Each frame it also turns clicks into points of `line`, the one line
 * that is open for drawing. `BeginLine` moves that handle on to a new line and leaves the old one
 * in the scene, where a bake can still find it.
 */
#include "tools/geo/GeoData.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/WorldPass.h"
#include "globe/Layers.h"

namespace airline {
namespace {

using engine::Vec3;

engine::LineRenderer& AddLine(engine::Object& parent, std::string name, const engine::StrokeStyle& style,
                              int sortingOrder) {
    auto& line = parent.AddChild(std::move(name)).Add<engine::LineRenderer>();
    // Only the stroke's part is assigned. `BeginLine` passes a whole line as the style, and its
    // points must not come along.
    static_cast<engine::StrokeStyle&>(line) = style;
    line.sortingOrder = sortingOrder;
    return line;
}

}  // namespace

// A pair holds longitude first, while `PointOnSphere` takes latitude first, hence index 1 before
// 0. A pair with fewer than two numbers throws.
Vec3 GeoData::GPSLocation(const Geodata::Pair& place) const {
    return engine::PointOnSphere(static_cast<float>(place.at(1)), static_cast<float>(place.at(0)), radius);
}

GeoData::Points GeoData::GetPath(const Geodata::Ring& ring) const {
    Points path;
    for (const Geodata::Pair& place : ring) path.push_back(GPSLocation(place));
    return path;
}

GeoData::Points GeoData::GetPath(const Geodata::Rings& rings) const {
    Points path;
    for (const Geodata::Ring& ring : rings) std::ranges::copy(GetPath(ring), std::back_inserter(path));
    return path;
}

// Each point is measured against its neighbour in the input, not against the last one kept. With
// points at 0, 0.005 and 0.03 and a distance of 0.01, the first is dropped, the second is kept,
// and the third, being last, is dropped.
GeoData::Points GeoData::OptimizePoints(const Points& points) const {
    Points kept;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (glm::distance(points[i], points[i + 1]) > distancePoint) kept.push_back(points[i]);
    }
    return kept;
}

std::vector<std::uint32_t> GeoData::DrawFilled(const Points& points) {
    std::vector<std::uint32_t> triangles;
    // Four points give the triangles 0, 2, 1 and 0, 3, 2. Fewer than three points give none.
    for (std::uint32_t i = 2; i < points.size(); ++i) triangles.insert(triangles.end(), {0, i, i - 1});
    return triangles;
}

engine::Mesh GeoData::GenerateMesh(const Points& points) {
    engine::Mesh mesh{.vertices = points, .triangles = DrawFilled(points)};
    mesh.RecalculateNormals();
    return mesh;
}

Vec3 GeoData::GetClosest(Vec3 point, const Points& points) {
    // `std::ranges::min` must not be given an empty range.
    if (points.empty()) return Vec3(0);
    return std::ranges::min(points, {},
                            [point](Vec3 other) { return engine::SquaredDistance(point, other); });
}

Vec3 GeoData::GetPointOfSphere(Vec3 point) {
    constexpr float kReach = 30;
    // The origin has no direction to normalize, so it gets a fixed one.
    const Vec3 down = point == Vec3(0) ? engine::kForward : glm::normalize(-point);
    const auto hit =
        engine::Use<engine::Physics>().Raycast({point - down, down}, engine::MaskOf(layer::kEarth), kReach);
    return hit ? hit->point : point;
}

void GeoData::AddOutlines(engine::Object& parent, const engine::StrokeStyle& style, int sortingOrder) const {
    for (const auto& [properties, geometry] : geoData.features) {
        for (const Geodata::Ring& ring : geometry.AllRings()) {
            Points points = OptimizePoints(GetPath(ring));
            if (points.empty()) continue;
            // Thinning drops the last point, so the first is repeated to close the ring. A ring
            // thinned to nothing was skipped above, as it has no first point.
            points.push_back(points.front());
            AddLine(parent, properties.NAME, style, sortingOrder).positions = std::move(points);
        }
    }
}

void GeoData::Update() {
    const auto& input = engine::Use<engine::Input>();
    // This comes before the click, so a click in the same frame already goes to the new line.
    if (input.WasPressed(engine::Key::N)) BeginLine();
    if (!input.WasPressed(engine::MouseButton::Left) || !input.IsHeld(engine::Key::Control)) return;

    const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(input.MousePosition());
    const auto hit = engine::Use<engine::Physics>().Raycast(ray, engine::MaskOf(kEarthSphereLayer));
    if (!hit) return;
    engine::log::Info("click");
    engine::Use<engine::WorldPass>().DebugLine(ray.origin, hit->point);
    line->positions.push_back(hit->point);
}

void GeoData::BeginLine() {
    constexpr int kNumbers = 999;
    // The new line becomes a sibling of the old one and takes its stroke and order. The number
    // only labels it, and two lines may share one.
    line = AddLine(*line->Owner().Parent(), fmt::format("line ({})", engine::Random::Range(0, kNumbers)),
                   *line, line->sortingOrder);
}

GeoData::Points MakeBordersFromMesh::GetPositions(const engine::Mesh& mesh, const engine::Transform& owner) {
    GeoData::Points positions;
    // Takes the first vertex of each three: nine vertices give those at 0, 3 and 6.
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3)
        positions.push_back(GeoData::GetVertexWorldPosition(mesh.vertices[i], owner));
    return positions;
}

}  // namespace airline
