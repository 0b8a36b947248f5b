/*
 * Turns and zooms the view through a pivot that the camera hangs from, and moves the camera itself
 * just for flights, during which Zoom and Orbit wait. SetFlyToUnit stores the two end poses in
 * world space, and Fly goes a step between them each frame. flyBack walks the same stored poses in
 * reverse, so a flight to a unit has to come first. Both directions share FlyToTimer, which the
 * end of a flight sets back to zero.
 */
#include "tools/viewer/CameraControllerInSpace.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"

namespace airline {
namespace {

using engine::MouseButton;
using engine::Time;
using engine::Vec3;

/// A notch of the wheel changes the scale by about kZoomStep, spread over 1 / kZoomRate seconds.
constexpr float kZoomStep = 0.1f;
constexpr float kZoomRate = 5;
constexpr float kTurnRate = 10;
constexpr float kDegreesPerScreenWidth = 100;
constexpr float kFullTurn = 360;

}  // namespace

void CameraControllerInSpace::Awake() {
    if (instance) {
        SetEnabled(false);
        return Owner().Destroy();
    }
    instance = this;
    if (!thisCamera) thisCamera = Owner().Get<engine::Camera>();
    FlyToEffect->Stop();
    Pivot = Owner().Parent()->AddChild("Pivot");
    Owner().SetParent(*Pivot);
    TargetObjectRotation = engine::ToEuler(GetTransform().Rotation());
}

void CameraControllerInSpace::SetFlyToUnit(engine::Object* unit) {
    flyToUnit_ = unit;
    FlyToTimer = 0;
    FlyToEffect->Stop();
    if (!unit) return;
    FlyToEffect->Play();
    const Vec3 goal = unit->transform.Position();
    start_ = {thisCamera->GetTransform().Position(), thisCamera->GetTransform().Rotation()};
    // With the camera 62 from the centre and the unit straight below it at 20.06, a share of 0.8
    // ends the flight about 28.4 from the centre.
    overUnit_ = {engine::Lerp(GetTransform().Position(), goal, distanceToEarthFly),
                 engine::LookRotation(goal - start_.position)};
}

void CameraControllerInSpace::Update() {
    if (flyBack) return Fly(overUnit_, start_);
    if (flyToUnit_) return Fly(start_, overUnit_);
    Zoom();
    Orbit();
}

void CameraControllerInSpace::Fly(const Pose& from, const Pose& to) {
    FlyToTimer += Time::UnscaledDelta() / FlyToTime;
    const float share = FlyToCurve.Evaluate(FlyToTimer);
    // A quaternion and its negative are the same rotation, and the nearer of the two makes the
    // camera turn the short way round.
    const engine::Quat nearSide = glm::dot(from.rotation, to.rotation) < 0 ? -to.rotation : to.rotation;
    thisCamera->GetTransform().SetPosition(engine::Lerp(from.position, to.position, share));
    // Unlike the position, the rotation follows a curve that overshoots.
    thisCamera->GetTransform().SetRotation(glm::normalize(from.rotation * (1 - share) + nearSide * share));
    if (FlyToTimer < 1) return;
    flyBack = false;
    SetFlyToUnit(nullptr);
}

void CameraControllerInSpace::Zoom() {
    const auto& input = engine::Use<engine::Input>();
    const float step = kZoomRate * Time::UnscaledDelta();
    zoom += Speed * input.Wheel().y;
    Vec3& scale = Pivot->transform.localScale;
    // The camera's distance grows and shrinks with the pivot: starting from 62, the limits allow
    // 27.9 to 248.
    scale = Vec3(std::clamp(scale.x * (1 - kZoomStep * zoom * step), kSmallestScale, kLargestScale));
    zoom = input.WasPressed(MouseButton::Middle) ? 0 : engine::Lerp(zoom, 0, step);
}

void CameraControllerInSpace::Orbit() {
    const auto& input = engine::Use<engine::Input>();
    engine::Transform& pivot = Pivot->transform;
    if (input.WasPressed(MouseButton::Right)) {
        // A target left in place would overwrite the dragged angles below.
        TargetObjectTransform = nullptr;
        startPos = input.MousePosition();
        currentPos = engine::ToEuler(pivot.Rotation());
    }
    if (input.IsHeld(MouseButton::Right)) {
        // Both axes are divided by the width, so a pixel turns the view by the same angle either
        // way: 192 pixels on a screen 1920 wide make 10 degrees.
        const engine::Vec2 drag = (input.MousePosition() - startPos) /
                                  engine::Use<engine::Screen>().Size().x * kDegreesPerScreenWidth;
        TargetObjectRotation = glm::mod(Vec3(currentPos.x - drag.y, currentPos.y + drag.x, 0), kFullTurn);
    }
    // The pivot looks from the target towards the origin, which puts the camera behind it right
    // above the target.
    if (TargetObjectTransform)
        TargetObjectRotation =
            engine::ToEuler(engine::LookRotation(-TargetObjectTransform->transform.Position()));
    pivot.SetRotation(engine::Lerp(pivot.Rotation(), engine::FromEuler(TargetObjectRotation),
                                   kTurnRate * Time::UnscaledDelta()));
}

}  // namespace airline
