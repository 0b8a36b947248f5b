/*
 * Runs a storm from its first frame to its removal. Place ties it to a track and a record, and
 * _Start then either restores the saved width or draws a new one and lists the cities within reach
 * of the track. Each Update renews the estimates, eases the picture's width towards its target and
 * moves the storm, until it is both near its track's end and narrow enough to be removed.
 * Position, width, current point and city estimates live in the shared record, which the
 * controller saves and its thread reads.
 */
#include "company/storms/Huricane.h"

#include "app/Utils.h"
#include "company/storms/HuricaneController.h"
#include "engine/math/Checked.h"
#include "engine/math/Random.h"
#include "sim/GameController.h"
#include "sim/TimeController.h"
#include "sim/city/City.h"

namespace airline {
namespace {

using HitCity = HuricaneSave::HitCity;

constexpr float kPictureDepth = 10;
/// It starts to fade this many points before the end of its track, and is gone when it is this narrow.
constexpr int kFadingPoints = 3;
constexpr float kGoneWidth = 0.1f;

engine::Vec3 SizeOf(float diameter) {
    return {diameter, diameter, kPictureDepth};
}

}  // namespace

Huricane& Huricane::AddTo(engine::Object& object, const StormsData& data) {
    auto& storm = object.Add<Huricane>();
    storm.speed = data.speed;
    storm.speedRotate = data.speedRotate;
    storm.speedBeginAndFinish = data.speedBeginAndFinish;
    storm.parent = object.AddChild("Clouds");
    storm.projector = storm.parent->Add<engine::Decal>();
    // The picture starts with no width, so a new storm grows from nothing towards size.
    storm.projector->size = engine::Vec3(0);

    const auto clouds = engine::Sprite::File("art/hurricane.svg");
    storm.projector->material = {.picture = clouds, .mirrored = true};
    storm.mat = {{.picture = clouds}};
    return storm;
}

// The track needs at least two points, because AimAtNextPoint steps back from the last one.
void Huricane::Place(const CyclonData& track, std::shared_ptr<HuricaneSave> record) {
    // The controller lists this same record, so what the storm writes here is what gets saved,
    // with no copying back.
    saved = std::move(record);
    nameHuricane = track.name;
    const std::vector<engine::Vec3> points = track.GetPath();
    path.assign(points.begin(), points.end());
    GetTransform().SetPosition(saved->position.BrellVector());
    AimAtNextPoint();
    // A save does not hold the estimates, and a missing one would read as a hit.
    EstimateHits();
}

engine::Routine Huricane::_Start() {
    isRight = GetTransform().Position().y < 0;
    if (!isRight) projector->material = mat.at(0);
    // A storm from a save takes its width at once instead of growing again, and keeps the cities
    // listed in its record.
    if (saved->radius != HuricaneSave::kNotStarted) {
        projector->size = size = SizeOf(saved->radius);
        co_return;
    }
    // The record's radius field holds the full width: a draw of 6 gives a reach of 3, and radius()
    // halves it in the same way.
    const float diameter = engine::Random::Range(HuricaneSave::kSmallest, HuricaneSave::kLargest);
    saved->radius = diameter;
    co_await engine::EndOfFrame();
    ListCities(diameter * 0.5f);
    EstimateHits();
    size = SizeOf(diameter);
}

void Huricane::ListCities(float reach) {
    for (int point = 0; point < engine::Count(path); ++point) {
        const engine::Vec3 eye = path.at(point).BrellVector();
        for (const auto& city : Hub().cities) {
            // A city is listed once, under the first point of the track that has it within reach;
            // later points skip it.
            if (glm::distance(city->Position(), eye) >= reach || HasCity(city->id)) continue;
            saved->hitCities.push_back({.idCity = city->id, .point = point, .distance = reach});
        }
    }
}

const HitCity* Huricane::FindHit(int id) const {
    const auto found = std::ranges::find(saved->hitCities, id, &HitCity::idCity);
    return found == saved->hitCities.end() ? nullptr : &*found;
}

// With currentPoint 4 and lastPoint 7 this measures points 3 to 6. With lastPoint 3 the range is
// empty and the result is 0, which also keeps subspan from getting a negative length.
float Huricane::DistancePath(std::span<const SerializableVector3> list, int lastPoint) const {
    const int first = std::max(saved->currentPoint, 1) - 1;
    const int end = std::min(lastPoint, engine::Count(list));
    return first < end ? HuricaneController::DistancePath(list.subspan(first, end - first)) : 0;
}

void Huricane::EstimateHits() {
    const engine::Vec3 eye = GetTransform().Position();
    for (HitCity& hit : saved->hitCities) {
        // With currentPoint 4, a city listed under point 4 or later still counts as ahead and gets
        // a time. One listed under point 3 is judged by its distance from the eye instead.
        if (hit.point >= saved->currentPoint) {
            const float ahead = DistancePath(path, hit.point) + glm::distance(eye, nextPoint.BrellVector());
            // Never quite 0, which would say that the storm is there.
            hit.timeToHit =
                std::max(ahead * Utils::CooficientRealWorld / (Utils::CooficientSpeedAirplane * speed),
                         std::numeric_limits<float>::min());
            continue;
        }
        // The width of the moment decides here, so a city can lie within the storm's full reach
        // and still not be covered while the picture is growing or fading.
        const float distance = glm::distance(eye, Hub().CityAt(hit.idCity).Position());
        hit.timeToHit = distance < radius() ? HitCity::kInside : HitCity::kPassed;
        if (distance > 0 && distance < saved->radius) hit.distance = std::min(hit.distance, distance);
    }
}

void Huricane::Update() {
    const float hours = TimeController::instance->deltaTime;
    EstimateHits();
    // Each step covers a share of the remaining gap: at a share of 0.1, a width of 10 fades to 9
    // and then to 8.1. It nears 0 without landing on it, hence the test against kGoneWidth.
    projector->size = engine::Lerp(projector->size, size, speedBeginAndFinish * hours);
    if (frame > 0) saved->radius = projector->size.x;
    if (projector->size.x <= kGoneWidth && IsNearTheEnd()) {
        HuricaneController::instance->Remove(*this);
        // Remove has destroyed the storm's object, so nothing may be moved or recorded after it.
        return;
    }
    Move(hours);
    saved->position = GetTransform().Position();
    GetTransform().LookAt(engine::Vec3(0));
    // The controller's thread passes over a storm until this is set.
    frame = 1;
}

void Huricane::Move(float hours) {
    engine::Transform& transform = GetTransform();
    // Arriving takes a frame of its own: the target changes now, and movement resumes with the
    // next Update.
    if (engine::IsSamePoint(transform.Position(), nextPoint.BrellVector())) {
        if (saved->currentPoint < engine::Count(path)) ++saved->currentPoint;
        AimAtNextPoint();
        if (IsNearTheEnd()) size = engine::Vec3(0);
        return;
    }
    transform.SetPosition(engine::MoveTowards(transform.Position(), nextPoint.BrellVector(), speed * hours));
    engine::Quat& spin = parent->transform.localRotation;
    spin = glm::normalize(spin * engine::FromEuler({0, 0, isRight ? -speedRotate : speedRotate}));
}

void Huricane::AimAtNextPoint() {
    // From the last point it drifts back once while it fades, and then comes to rest there.
    const int last = engine::Count(path) - 1;
    // On a track of 10 points, currentPoint 8 aims at point 9, 9 aims back at 8, and 10 aims at 9
    // again. Move stops counting at 10, so the target then stays the same.
    nextPoint = path.at(saved->currentPoint == last ? last - 1 : std::min(saved->currentPoint + 1, last));
}

bool Huricane::IsNearTheEnd() const {
    return saved->currentPoint >= engine::Count(path) - kFadingPoints;
}

}  // namespace airline
