/*
 * Moves, turns and banks many models through four chained jobs per frame. CreateAll sets up
 * vectors and transform lists in which one index means the same model throughout, and the jobs
 * pass results to each other through those vectors. Update samples the wings and schedules the
 * chain; the late update waits for it, after which the main thread may touch the models again.
 */
#include "tools/flights/FlightsController.h"

#include "app/Utils.h"
#include "engine/math/Checked.h"
#include "engine/scene/Time.h"
#include "tools/flights/TestFlightMove.h"

namespace airline {

using engine::Transform;
using engine::Vec3;

void FlightsController::MoveJob::operator()(std::size_t index, Transform& root) const {
    // MoveTowards stops at the target rather than passing it. At speed 2, a frame of 0.02 seconds
    // moves a model by at most 0.04.
    positions[index] = engine::MoveTowards(root.Position(), Vec3(0), speed * jobDeltaTime);
    root.SetPosition(positions[index]);
}

void FlightsController::LookAtJob::operator()(std::size_t index, Transform& root) const {
    // The origin is the target, so the negated position is the direction to it. MoveJob has
    // already run, so this is the new position.
    const engine::Quat facing = engine::LookRotation(-root.Position(), engine::kForward);
    root.SetRotation(facing);
    rotationTo[index] = engine::ToEuler(facing);
}

void FlightsController::LookRotationJob::operator()(std::size_t index, Transform& local) const {
    // Covers only a part of the remaining turn in each frame, so the model eases into the heading
    // that LookAtJob stored.
    local.localRotation = engine::Lerp(local.localRotation, engine::FromEuler(rotationTo[index]),
                                       jobDeltaTime * TestFlightMove::kTurnRate);
    rotation[index] = engine::ToEuler(local.localRotation);
}

void FlightsController::AngleRotationJob::operator()(std::size_t index, Transform& body) const {
    constexpr float kFacingBack = 180;
    // The triangle has the wing span as one side and each wing's distance from the origin as the
    // other two.
    const float bank = Utils::AngleBeetwen(Utils::CalculateAnglesOfTriangles(
        distanceBeetwenWing, glm::length(posLeftWing[index]), glm::length(posRightWing[index])));
    // Wings in line with the origin make no triangle, and a rotation never recovers from a NaN.
    if (std::isnan(bank)) return;
    Vec3 angles = engine::ToEuler(body.localRotation);
    angles.x += angles.y == kFacingBack ? bank : -bank;
    body.localRotation = engine::FromEuler(angles);
}

void FlightsController::CreateAll(int modelCount) {
    // Scheduled jobs hold spans into these vectors, and assigning could move their storage, so the
    // chain has to end first.
    FinishJobs();
    for (auto* vectors : {&positions, &rotation, &rotationTo, &posLeftWing, &posRightWing})
        vectors->assign(engine::Narrow<std::size_t>(modelCount), Vec3(0));
    transforms = transformsLocalRotation = transformsAngleRotation = transformsWingLeft =
        transformsWignRight = {};

    for (int i = 0; i < modelCount; ++i) {
        const auto& pivots = model.Instantiate(Owner()).Get<TestFlightMove>();
        transforms.push_back(&pivots.GetTransform());
        transformsLocalRotation.push_back(&pivots.local->transform);
        transformsAngleRotation.push_back(&pivots.body->transform);
        // The same pivot serves twice: LookRotationJob turns it, and its position counts as the
        // left wing.
        transformsWingLeft.push_back(&pivots.local->transform);
        transformsWignRight.push_back(&pivots.local2->transform);
    }
    roots_ = engine::TransformSet(transforms);
    locals_ = engine::TransformSet(transformsLocalRotation);
    bodies_ = engine::TransformSet(transformsAngleRotation);
}

void FlightsController::Update() {
    // Read before anything is scheduled, so the banking works with wing positions from before this
    // frame's move.
    std::ranges::transform(transformsWingLeft, posLeftWing.begin(), &Transform::Position);
    std::ranges::transform(transformsWignRight, posRightWing.begin(), &Transform::Position);

    const float delta = engine::Time::Delta();
    // Each later job waits for the handle of the one before, so completing the last handle
    // completes all four.
    lastJob_ = roots_.Schedule(MoveJob{delta, kSpeed, positions});
    lastJob_ = roots_.Schedule(LookAtJob{rotationTo}, lastJob_);
    lastJob_ = locals_.Schedule(LookRotationJob{delta, rotation, rotationTo}, lastJob_);
    lastJob_ = bodies_.Schedule(AngleRotationJob{kWingSpan, posLeftWing, posRightWing}, lastJob_);
}

}  // namespace airline
