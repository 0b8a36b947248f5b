/*
 * Flies pooled airplanes along the paths of their records. Launch takes one from the pool and
 * gives it an id; a frame later _Start finds the record by that id, aims the airplane while it is
 * hidden, and then shows it. From then on Update either flies towards nextPoint or passes it, and
 * writes the progress into the record. At the last point PassPoint switches the object off and
 * hands the record to the destination city.
 */
#include "sim/fleet/FlyingAirplane.h"

#include "app/Utils.h"
#include "app/pool/PoolManager.h"
#include "app/save/PlayerSave.h"
#include "engine/math/Checked.h"
#include "engine/scene/Time.h"
#include "sim/GameController.h"
#include "sim/Lists.h"
#include "sim/Presenter.h"
#include "sim/TimeController.h"
#include "sim/city/City.h"

namespace airline::ObjectInScene {
namespace {

constexpr int kAimingPasses = 3;
constexpr double kSecondsBeforeShown = 0.03;
constexpr float kHighlightSeconds = 0.05f;
/// The index at which the route builder's paths end.
constexpr int kLastPointOfArc = 24;

engine::Quat Roll(float degrees) {
    return glm::angleAxis(glm::radians(degrees), engine::kForward);
}

}  // namespace

Airplane& Airplane::AddTo(engine::Object& object) {
    auto& flying = object.Add<Airplane>();
    flying.parent = object.AddChild("parent");
    flying.body = flying.parent->AddChild("body");
    flying.bodyObject = flying.body->AddChild("plain");
    flying.bodyObjectActive = flying.body->AddChild("highlighted");
    flying.bodyObjectActive->SetActive(false);
    return flying;
}

// Only the id of the record is kept, so the hub must be able to find the record by it in the next
// frame; otherwise the airplane never moves. The type in `obj` must be set.
Airplane& Airplane::Launch(const AirplanePtr& record, engine::Vec3 position) {
    City& destination = Hub().CityAt(record->destinationCityID);
    City& origin = Hub().CityAt(record->departureCityID);
    auto* flying = PoolManager::Instance->UseObjectFromPool<Airplane>(Hub().PrefabAirplane(*record->obj),
                                                                      position, engine::kNoRotation);
    if (!flying) throw std::runtime_error("the pool has no airplane to give");
    flying->id = record->id;
    flying->destinationCity = destination;
    flying->departureCity = origin;
    return *flying;
}

void Airplane::OnEnable() {
    // Nothing of its last flight may act on this one.
    airplane = nullptr;
    isMove = false;
    currentPoint = 0;
    nextPoint = engine::Vec3(0);
    StartRoutine(_Start());
}

void Airplane::OnDisable() {
    // There is no body until AddTo has built it.
    if (body) ShowInMap(false);
    // The hub is reached only while the game controller exists. Erasing does nothing if _Start
    // ended before it entered the airplane in the list.
    if (GameController::instance) std::erase(Hub().airplanesInRoute, this);
    PooledObject::OnDisable();
}

engine::Routine Airplane::_Start() {
    // Launch sets the id only after the pool has returned the object, so the lookup has to wait
    // for a frame.
    co_await engine::NextFrame();
    airplane = Hub().GetAirplaneById(id);
    if (!airplane) co_return;
    ChooseFirstPoint();
    Hub().airplanesInRoute.emplace_back(this);
    // The body stays hidden through the aiming, so that no half-turned airplane is seen.
    body->SetActive(false);
    isMove = true;
    for (int pass = 0; pass < kAimingPasses; ++pass) {
        Aim();
        co_await engine::NextFrame();
    }
    Presenter::Current().RefreshAirplanePanel(airplane);
    co_await engine::Seconds(kSecondsBeforeShown);
    // A stored 0 for the flight class means shown.
    ShowInMap(PlayerSave::GetInt(AirplaneClassToggleKey(airplane->obj->classFlight)) == 0);
}

// OnEnable sets currentPoint to 0, so the flight starts towards path point 1 unless another index
// was set since. The path must not be empty, as at() throws.
void Airplane::ChooseFirstPoint() {
    const auto& path = airplane->path;
    if (currentPoint + 1 < engine::Count(path)) {
        nextPoint = path.at(currentPoint + 1).BrellVector();
    } else if (currentPoint == kLastPointOfArc) {
        // No point follows the end of the arc, so the flight resumes at the path point nearest to
        // the present position.
        nextPoint = GetClosest(GetTransform().Position(), path);
        currentPoint = GetPoint(nextPoint);
    } else {
        nextPoint = path.at(currentPoint).BrellVector();
    }
}

// The order matters: Heading is relative to the rotation that LookAt sets, and the bank is
// measured inside the new heading.
void Airplane::Aim() {
    GetTransform().LookAt(targetLookAt);
    parent->transform.localRotation = Heading();
    const engine::Vec3 skyward =
        glm::conjugate(parent->transform.Rotation()) * (GetTransform().localPosition - targetLookAt);
    // The roll that points the body's up away from the globe: a skyward x, y of 0, 1 gives 0
    // degrees, and -1, 0 gives 90.
    bank_ = glm::degrees(std::atan2(-skyward.x, skyward.y));
    body->transform.localRotation = Roll(bank_);
}

void Airplane::Update() {
    if (!airplane || !airplane->obj) return;
    const float hours = TimeController::instance->deltaTime;
    // The highlight runs on real time, so it also fades while the game is paused.
    timerActiveBody -= engine::Time::UnscaledDelta();
    Wear(hours);
    if (timerActiveBody < 0 && bodyObjectActive->IsActive()) ShowActive(false);
    // While the clock stands still, in a pause or a load, an airplane that has just reached a point waits
    // there.
    if (!isMove || hours == 0) return;
    if (engine::IsSamePoint(GetTransform().localPosition, nextPoint)) {
        PassPoint();
    } else {
        Fly(hours);
    }
}

void Airplane::Wear(float hours) const {
    // Worth is lost only while it is above the type's minimum.
    if (airplane->obj->minCostUsed < airplane->cost) {
        engine::SubtractFrom(airplane->cost, engine::Truncate<Money>(airplane->obj->speedDownPrice * hours));
    }
    // In relaxing mode no repair ever comes closer through flying.
    if (!Hub().isRelaxingMode) airplane->repair.timerToRepair -= hours;
}

void Airplane::PassPoint() {
    // On a path of 25 points, reaching index 23 sets the course for 24, and reaching 24 ends the
    // flight.
    airplane->tempValues.currentPoint = ++currentPoint;
    if (currentPoint < engine::Count(airplane->path) - 1) {
        nextPoint = airplane->path.at(currentPoint + 1).BrellVector();
        return;
    }
    // OnDisable leaves `airplane` set, and the hand-over below relies on that.
    Owner().SetActive(false);
    destinationCity->AddToAirport(airplane);
    Presenter::Current().RefreshAirplanePanel(airplane);
}

void Airplane::Fly(float hours) {
    engine::Transform& place = GetTransform();
    place.localPosition = engine::MoveTowards(place.localPosition, nextPoint, airplane->obj->speed() * hours);
    // The rotation follows the move and precedes the heading, which is computed relative to it.
    place.localRotation = engine::LookRotation(targetLookAt - place.localPosition);
    engine::Quat& heading = parent->transform.localRotation;
    // With a speedRotate of 12, a step of 0.05 hours turns it 60 percent of the way.
    heading = engine::Lerp(heading, Heading(), hours * speedRotate);
    Bank();
    airplane->tempValues.position.BrellVector(place.localPosition);
    airplane->tempValues.rotationParent.BrellVector(engine::ToEuler(heading));
}

engine::Quat Airplane::Heading() const {
    const engine::Transform& place = GetTransform();
    // On the point itself there is no direction to look in, so the old heading stays.
    if (place.localPosition == nextPoint) return parent->transform.localRotation;
    // With the sky as its up, the heading cannot flip over on a course along the world's axis.
    return glm::conjugate(place.localRotation) *
           engine::LookRotation(nextPoint - place.localPosition, place.localPosition - targetLookAt);
}

void Airplane::Bank() {
    const engine::Transform& place = GetTransform();
    const engine::Vec3 centre = place.localPosition - targetLookAt;
    const engine::Vec3 wing = place.localRotation * parent->transform.localRotation *
                              body->transform.localRotation * (engine::kRight * (dstBeetwenWings / 2));
    // Level wings have both tips equally far from the globe's centre. The tilt corrects the
    // present bank, so a NaN added here would stay in every later frame.
    const float tilt = Utils::AngleBeetwen(Utils::CalculateAnglesOfTriangles(
        dstBeetwenWings, glm::length(centre - wing), glm::length(centre + wing)));
    // Upright wings make no triangle with the centre of the globe.
    if (std::isfinite(tilt)) bank_ += tilt;
    body->transform.localRotation = Roll(bank_);
}

void Airplane::ShowInMap(bool value) {
    body->SetActive(value);
    // AddTo creates no collider, so there may be none.
    if (boxCollider) boxCollider->SetEnabled(value);
}

void Airplane::ShowActive(bool value) {
    bodyObject->SetActive(!value);
    bodyObjectActive->SetActive(value);
    // Each call restarts the time, so Update ends the highlight once the calls stop.
    timerActiveBody = kHighlightSeconds;
}

engine::Vec3 Airplane::GetClosest(engine::Vec3 point, std::span<const SerializableVector3> points) {
    const auto closest = std::ranges::min_element(points, {}, [point](const SerializableVector3& other) {
        return engine::SquaredDistance(point, other.BrellVector());
    });
    // Without points the result is the zero vector; among equally near points the first wins.
    return closest == points.end() ? engine::Vec3(0) : closest->BrellVector();
}

int Airplane::GetPoint(engine::Vec3 point) const {
    return IndexWhere(airplane->path, [point](const SerializableVector3& other) {
        return engine::IsSamePoint(point, other.BrellVector());
    });
}

}  // namespace airline::ObjectInScene
