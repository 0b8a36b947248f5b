/*
 * Runs the pointer's side of routes each frame and holds what measuring and route-making share:
 * the cast from the pointer, the line being drawn, its length and the colours of the routes'
 * lines. Update decides between the measuring tape and route mode. Both store their start in
 * `city`, let Stretch resample the arc to the pointer and end with DropLine. Highlighting keeps a
 * route's former colour in `lastColor` until SetActiveRoad gives it back.
 */
#include "globe/routes/RaycastCamera.h"

#include "app/Utils.h"
#include "engine/platform/Input.h"
#include "engine/render/world/Camera.h"
#include "globe/Presenter.h"
#include "globe/view/CityMarker.h"
#include "sim/GameController.h"
#include "sim/city/City.h"
#include "sim/routes/LineRoad.h"

namespace airline {
namespace {

using engine::LineRenderer;
using engine::Vec3;

/// The camera sees little beyond the globe's middle, except while the range ring may reach round it.
constexpr float kFarClip = 53;
constexpr float kFarClipWithRing = 90;

LineRenderer& LineOf(const LineRoad& road) {
    return road.Owner().Get<LineRenderer>();
}

}  // namespace

engine::Routine RaycastCamera::_Start() {
    co_await engine::EndOfFrame();
    projector->SetEnabled(false);
    if (calculateAllRoads) MeasureAllPairs();
}

void RaycastCamera::Update() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    camera->farClipPlane = projector->IsEnabled() ? kFarClipWithRing : kFarClip;

    // A held button whose ray hits nothing leaves the tape as it was. Once the button is up, the
    // tape is disarmed or route mode begins, the measurement ends here, before FollowPointer can
    // take `city` and the line for a route.
    if (clickMeasure && !isMakeRoad && engine::Use<engine::Input>().IsHeld(engine::MouseButton::Left)) {
        if (const auto hit = CastPointer()) Measure(*hit);
    } else if (isMeasure) {
        EndMeasure();
    }
    if (isMakeRoad && !ControlsPresenter::Current().IsOpenAnyPanel()) FollowPointer();
}

std::optional<engine::RaycastHit> RaycastCamera::CastPointer() const {
    const engine::Ray ray =
        engine::Camera::Main()->ScreenPointToRay(engine::Use<engine::Input>().MousePosition());
    return engine::Use<engine::Physics>().Raycast(ray, layerMaskCity | layerMaskEarth);
}

LineRenderer& RaycastCamera::NewLine(engine::Color color) const {
    auto& line = prefabRoad.Instantiate(*parentRoad).Get<LineRenderer>();
    line.SetColor(color);
    return line;
}

/// The length is that of the arc to where the pointer is now. Were it a frame behind, a flick could carry an
/// airplane beyond its range.
void RaycastCamera::Stretch(Vec3 end, bool countOcean) {
    const Arc arc = Sample(city->Position(), end, countOcean);
    Lay(*drawingLine_, arc.Between(city->Position(), end));
    // An arc sampled without the sea says 0 whatever it crosses, so the earlier count is kept.
    if (countOcean) colorOcean = arc.oceanSamples;
    currentDistance = arc.Length();
    realDistance = currentDistance * Utils::CooficientRealWorld;
}

// May be called with no drag under way. An empty `city` is how the other methods know that there
// is none.
void RaycastCamera::DropLine() {
    if (drawingLine_) drawingLine_->Owner().Destroy();
    drawingLine_ = nullptr;
    city = nullptr;
}

/// A highlighted route gets back the colour that it had, which is not always the usual one: a route whose
/// departures a storm holds keeps its warning colour.
void RaycastCamera::SetActiveRoad(bool value, int roadID) {
    LineRoad* road = value ? Hub().GetRoadById(roadID) : nullptr;
    // The old route gets its colour back before the new one's is read. Asking again for the same
    // route skips both, or the highlight itself would be saved as its colour.
    if (lastRoadActive && lastRoadActive.Get() != road) {
        SetColorLine(lastColor, LineOf(*lastRoadActive));
        lastRoadActive = nullptr;
        lastColor = engine::kBlack;
    }
    if (value) lastRoad = roadID;
    if (!road) return;
    if (!lastRoadActive) {
        lastRoadActive = road;
        lastColor = LineOf(*road).startColor;
    }
    LineOf(*road).SetColor(colorActive);
}

void RaycastCamera::ColorRoute(LineRoad& road, engine::Color color) {
    if (lastRoadActive.Get() == &road) {
        lastColor = color;
    } else {
        SetColorLine(color, LineOf(road));
    }
}

void RaycastCamera::SetColorLine(engine::Color color, LineRenderer& line) const {
    line.SetColor(color.WithAlpha(currentAlphaRoute));
}

void RaycastCamera::SetRouteAlpha(float alpha) {
    currentAlphaRoute = alpha;
    // Each line is given its own present colour, so just the alpha changes. A colour waiting in
    // `lastColor` needs nothing here, as SetColorLine adds the alpha when it is given back.
    for (const auto& road : Hub().roads) SetColorLine(LineOf(*road).startColor, LineOf(*road));
}

const RaycastCamera::DstDecal* RaycastCamera::GetSizeDecal(float dst) const {
    // The distances must be exactly equal; a near match gives null.
    const auto found = std::ranges::find(dstDecals, dst, &DstDecal::distance);
    return found != dstDecals.end() ? &*found : nullptr;
}

City* RaycastCamera::GetClosest(Vec3 pos, std::span<const engine::Handle<City>> objects) {
    City* closest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const auto& candidate : objects) {
        const float distance = engine::SquaredDistance(candidate->Position(), pos);
        // Squares sort as the distances do. Of two cities equally near, the first stays; an empty
        // list, or one with no shown city, gives null.
        if (distance >= least || !CityMarker::Of(*candidate).IsShown()) continue;
        least = distance;
        closest = candidate.Get();
    }
    return closest;
}

Vec3 RaycastCamera::ConvertPoint(Vec3 pos) const {
    return ConvertPoint(pos, *drawingLine_);
}

Vec3 RaycastCamera::ConvertPoint(Vec3 pos, const LineRenderer& line) {
    return line.GetTransform().ToLocal(pos);
}

float RaycastCamera::DistancePath(std::span<const SerializableVector3> list) {
    return GameController::DistancePath(list);
}

Vec3 RaycastCamera::FindPoint(Vec3 posA, Vec3 posB) {
    return City::FindPoint(posA, posB);
}

void RaycastCamera::Lay(LineRenderer& line, std::span<const Vec3> points) {
    line.positions.clear();
    for (const Vec3 point : points) line.positions.push_back(ConvertPoint(point, line));
}

}  // namespace airline
