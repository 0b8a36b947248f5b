#pragma once

#include "engine/render/world/LineRenderer.h"
#include "tools/geo/Outlines.h"

namespace airline {

/// Turns country outlines into points and meshes on a sphere, and lets a developer draw on it: a click with
/// Control held adds a point to the line, and N begins a new one.
class GeoData : public engine::Component {
public:
    using Geodata = airline::Geodata;
    using Points = std::vector<engine::Vec3>;

    /// The layer of the ball that is drawn on.
    static constexpr int kEarthSphereLayer = 12;

    float radius = 0;
    /// Points that are no farther than this from the next one are thinned out.
    float distancePoint = 0.01f;
    /// Alone on its object, at the origin.
    engine::Handle<engine::LineRenderer> line;
    Geodata geoData;

    engine::Vec3 GPSLocation(const Geodata::Pair& place) const;
    Points GetPath(const Geodata::Ring& ring) const;
    Points GetPath(const Geodata::Rings& rings) const;
    /// The last point is never kept.
    Points OptimizePoints(const Points& points) const;

    /// A fan of triangles about the first point.
    static std::vector<std::uint32_t> DrawFilled(const Points& points);
    static engine::Mesh GenerateMesh(const Points& points);
    static engine::Vec3 GetCenterOfMesh(const engine::Mesh& mesh) { return mesh.GetBounds().Center(); }
    /// The origin, when there are no points.
    static engine::Vec3 GetClosest(engine::Vec3 point, const Points& points);
    static engine::Vec3 GetVertexWorldPosition(engine::Vec3 vertex, const engine::Transform& owner) {
        return owner.ToWorld(vertex);
    }
    /// The ground beneath a point, or the point itself when there is none within reach.
    static engine::Vec3 GetPointOfSphere(engine::Vec3 point);
    static void CreatePoint(engine::Vec2 /*place*/) {}

    /// Adds a closed line for each ring of `geoData`, each on a child of `parent` and on its layer.
    void AddOutlines(engine::Object& parent, const engine::StrokeStyle& style, int sortingOrder) const;

protected:
    void Start() override { line->positions.clear(); }
    void Update() override;

private:
    void BeginLine();
};

/// Reads an outline back from a mesh that has three vertices for each of its points.
struct MakeBordersFromMesh {
    static GeoData::Points GetPositions(const engine::Mesh& mesh, const engine::Transform& owner);
};

}  // namespace airline
