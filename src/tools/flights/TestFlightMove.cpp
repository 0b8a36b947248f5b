/*
 * Flies a model from point to point when isNotJob is set; otherwise it only holds the pivots that
 * the jobs turn.
 */
#include "tools/flights/TestFlightMove.h"

#include "engine/math/Checked.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"

namespace airline {
namespace {

constexpr float kSlowest = 1;
constexpr float kFastest = 3;

}  // namespace

void TestFlightMove::Start() {
    if (!isNotJob) return;
    HeadFor(currentPoint + 1);
    // The path models all start at one spot, so differing speeds are what spreads them out.
    speed = engine::Random::Range(kSlowest, kFastest);
}

void TestFlightMove::Update() {
    if (!isNotJob) return;
    engine::Vec3& position = GetTransform().localPosition;
    // On arrival the frame goes to choosing the next target, and movement resumes in the following
    // update.
    if (engine::IsSamePoint(position, nextPoint)) {
        ++currentPoint;
        return HeadFor(currentPoint < engine::Count(path) - 1 ? currentPoint + 1 : currentPoint - 1);
    }
    position = engine::MoveTowards(position, nextPoint, speed * engine::Time::Delta());
    local->transform.LookAt(nextPoint);
    engine::Quat& eased = local2->transform.localRotation;
    eased = engine::Lerp(eased, local->transform.localRotation, engine::Time::Delta() * kTurnRate);
}

void TestFlightMove::HeadFor(int index) {
    // An index outside the path ends the flight by switching the component off. An empty path,
    // where every index is outside, does so at the first call.
    if (index < 0 || index >= engine::Count(path)) return SetEnabled(false);
    nextPoint = path[static_cast<std::size_t>(index)];
}

}  // namespace airline
