#pragma once

#include <span>

#include "engine/render/world/Decal.h"
#include "engine/render/world/LineRenderer.h"
#include "engine/scene/Template.h"
#include "globe/earth/SpereControllerMove.h"
#include "globe/routes/Arc.h"
#include "sim/fleet/Airplane.h"

namespace airline {

class City;
class LineRoad;

/// Turns drags on the globe into routes for a chosen airplane, or into measurements, and colours the routes'
/// lines.
class RaycastCamera : public engine::Component, public ArcSampler {
public:
    /// The size of the range ring for airplanes with a range of `distance` kilometres.
    struct DstDecal {
        float distance = 0;
        float width = 0;
        float depth = 0;
    };

    static inline engine::Handle<RaycastCamera> instance;

    engine::Handle<SpereControllerMove> sphere;
    engine::Template prefabRoad;
    engine::Handle<engine::Object> parentRoad;
    engine::LayerMask layerMaskCity = 0;
    /// How far from a city, in globe units, a release still counts as being on it.
    float dstToConnect = 2;
    float dstRouleteSound = 0.2f;
    /// The range ring.
    engine::Handle<engine::Decal> projector;
    std::vector<DstDecal> dstDecals;

    /// Of a route that is new, usual, held, and highlighted; and of the measuring tape.
    engine::Color colorCreate;
    engine::Color colorCreated;
    engine::Color colorDeactivate;
    engine::Color colorActive;
    engine::Color colorMeasure;
    float currentAlphaRoute = 1;

    /// Route mode, and the airplane that is being placed in it.
    bool isMakeRoad = false;
    AirplanePtr airplane;
    /// The measuring tape is armed; it is pulled out; and what it reads.
    bool clickMeasure = false;
    bool isMeasure = false;
    std::string textMeasure;

    /// Where the drag under way began, and where it has got to.
    engine::Handle<City> city;
    engine::Vec3 lastPointHit{0};
    /// Its length in globe units and in kilometres, and its samples over the sea.
    float currentDistance = 0;
    float realDistance = 0;
    int colorOcean = 0;

    /// For developers: at the start, draws every pair of cities that could be joined, and counts them.
    bool calculateAllRoads = false;
    int countAllCity = 0;

    /// Enters or leaves route mode.
    void MakeRoad(bool value, AirplanePtr placed);
    /// Does all that a drag from one city to the other would. Gives whether the airplane got its route.
    bool PlaceRoute(AirplanePtr placed, City& from, const City& to);
    /// Puts `airplane` on the route, parked where the drag began.
    void CreateAirplane(LineRoad& road) const;
    /// Prices the tickets of `airplane`, unless it has some.
    void SetPrice(const LineRoad& road) const;

    /// Highlights the route with this id in place of the one before; false gives that one back its colour.
    void SetActiveRoad(bool value, int roadID);
    /// Gives the route's line this colour, or, while the route is highlighted, keeps it for afterwards.
    void ColorRoute(LineRoad& road, engine::Color color);
    /// The line takes the colour with the routes' alpha.
    void SetColorLine(engine::Color color, engine::LineRenderer& line) const;
    /// Fades every route, and those to come.
    void SetRouteAlpha(float alpha);

    const DstDecal* GetSizeDecal(float dst) const;
    /// The nearest of the cities that the map shows, or null.
    static City* GetClosest(engine::Vec3 pos, std::span<const engine::Handle<City>> objects);
    /// In the space of the line being drawn.
    engine::Vec3 ConvertPoint(engine::Vec3 pos) const;
    static engine::Vec3 ConvertPoint(engine::Vec3 pos, const engine::LineRenderer& line);
    static float DistancePath(std::span<const SerializableVector3> list);
    static engine::Vec3 FindPoint(engine::Vec3 posA, engine::Vec3 posB);
    /// Lays the line through these points of the world.
    static void Lay(engine::LineRenderer& line, std::span<const engine::Vec3> points);

private:
    void Awake() override { instance = this; }
    void Start() override { StartRoutine(_Start()); }
    void Update() override;
    engine::Routine _Start();

    std::optional<engine::RaycastHit> CastPointer() const;
    engine::LineRenderer& NewLine(engine::Color color) const;
    void Stretch(engine::Vec3 end, bool countOcean);
    void DropLine();

    void Measure(const engine::RaycastHit& hit);
    void Tick(engine::Vec3 point);
    void EndMeasure();
    void MeasureAllPairs();

    void FollowPointer();
    void Press(City& start);
    void Drag(engine::Vec3 point);
    bool Release();
    bool Connect(City& target);
    void AddNewRoad(const City& target, std::span<const engine::Vec3> path);
    /// The key of the text that says why the airplane may not use this city; empty when it may.
    std::string_view LockOf(const City& place) const;
    bool IsStoppedByOcean() const;
    bool IsOutOfRange() const;

    engine::Handle<engine::LineRenderer> drawingLine_;
    engine::Handle<LineRoad> lastRoadActive;
    engine::Color lastColor = engine::kBlack;
    int lastRoad = -1;
    engine::Vec3 lastRouletePosition{0};
    int frameRouleteSound = 0;
};

}  // namespace airline
