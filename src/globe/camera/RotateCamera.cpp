/*
 * Turns and zooms a camera rig that keeps a fixed distance from the origin and looks at it. Each
 * free frame, Update reads drags, pinches and the wheel, changes the rotation or the orthographic
 * size, and has KeepPose copy the result into the fields that Save writes. Start restores such a
 * pose. ToTarget places the rig at once and leaves a further Turn to a routine. Rotation decides
 * position, so a change of rotation must be followed by Recentre.
 */
#include "globe/camera/RotateCamera.h"

#include "app/SettingKeys.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "globe/Presenter.h"
#include "globe/pointer/CheckUIRaycast.h"
#include "sim/TimeController.h"
#include "sim/save/Records.h"
#include "sim/save/SaveSnapshot.h"

namespace airline {
namespace {

using engine::MouseButton;
using engine::Vec3;

constexpr std::string_view kPositionKey = "_camera_pos";
constexpr std::string_view kRotationKey = "_camera_rot";
constexpr std::string_view kZoomKey = "_camera_zoom";

constexpr float kDoublePressSeconds = 0.5f;
/// Degrees for each second of frame time, screen crossed and unit of the speed setting.
constexpr float kDragRate = 1000;
constexpr float kSwingRate = 10000;
constexpr float kPointSwingSpeed = 10;
constexpr float kPointSwingDelay = 0.01f;
/// What one notch of the wheel multiplies the view's size by, at the usual setting.
constexpr float kWheelStep = 0.87f;

const engine::Input& Input() {
    return engine::Use<engine::Input>();
}

}  // namespace

void RotateCamera::Start() {
    mainCamera = engine::Camera::Main();
    for (const auto& [key, usual] :
         {std::pair(setting::kRotationSpeed, speedRotate), std::pair(setting::kRollSpeed, speedRotateZ),
          std::pair(setting::kZoomSpeed, speedZoom)}) {
        // Zero counts as never set, so a stored speed of 0 is replaced at the next start.
        if (PlayerSave::GetFloat(key) == 0) PlayerSave::SetFloat(key, usual);
    }

    const float zoom = PlayerSave::GetFloat(Utils::GameKey(kZoomKey));
    // A zoom of 0 means that no pose was saved. The pose is applied when all three parts are
    // there, so a partial record leaves the rig as it was.
    if (zoom != 0 && ReadRecord(kPositionKey, posVector) && ReadRecord(kRotationKey, rotVector)) {
        GetTransform().SetPosition(posVector.BrellVector());
        GetTransform().SetRotation(engine::FromEuler(rotVector.BrellVector()));
        ZoomTo(zoom);
    }
    // Also needed without a saved pose, so that a save made before the first free frame holds the
    // real one.
    KeepPose();
}

void RotateCamera::Save(SaveSnapshot& snapshot) const {
    snapshot.Json(kPositionKey, posVector);
    snapshot.Json(kRotationKey, rotVector);
    snapshot.Float(kZoomKey, othnographicSize);
}

void RotateCamera::Update() {
    if (ControlsPresenter::Current().IsOpenAnyPanel() ||
        (TimeController::instance && TimeController::instance->isEnter)) {
        // Or the globe would leap by as far as the pointer travels meanwhile.
        deltaPos.reset();
        return;
    }

    DetectDoublePress();
    if ((isClick && Input().IsHeld(MouseButton::Left)) || Input().IsHeld(MouseButton::Right)) {
        Turn(Pointer(), PlayerSave::GetFloat(setting::kRotationSpeed) * kDragRate);
        deltaPos = Pointer();
    } else {
        deltaPos.reset();
        // The frame in which a pinch ends skips both the wheel and KeepPose.
        if (!Pinch()) return;
    }
    if (const float notches = Input().Wheel().y; notches != 0 && !CheckUIRaycast::IsOverInterface()) {
        // At a setting of 1, one notch takes a size of 10 to 8.7, and one notch back takes it to
        // about 11.5.
        ZoomTo(mainCamera->orthographicSize *
               std::pow(kWheelStep, notches * PlayerSave::GetFloat(setting::kZoomSpeed)));
    }
    KeepPose();
}

// The first press starts the timer, and a second within half a second sets isClick for as long as
// the button is held. Releasing it, or running out of time, starts the count afresh.
void RotateCamera::DetectDoublePress() {
    if (frame <= 1) {
        if (Input().WasPressed(MouseButton::Left)) ++frame;
        if (frame == 1) clickTimer += engine::Time::Delta();
    }
    isClick = frame >= 2;
    if (isClick ? Input().IsHeld(MouseButton::Left) : clickTimer < kDoublePressSeconds) return;
    frame = 0;
    clickTimer = 0;
    isClick = false;
}

void RotateCamera::Turn(engine::Vec2 pointer, float speed) {
    // Without an earlier position the step is zero, so a drag starts without a jump. Crossing a
    // tenth of the screen in a frame of 0.02 seconds at a speed of 1000 gives 2 degrees.
    const engine::Vec2 degrees = (deltaPos.value_or(pointer) - pointer) * engine::Time::Delta() * speed;
    engine::Transform& rig = GetTransform();
    // Multiplied on the right, the pitch turns about the rig's own axis; the yaw below, on the
    // left, turns about the world's.
    const engine::Quat pitched = rig.Rotation() * glm::angleAxis(glm::radians(degrees.y), engine::kRight);
    const bool isUpsideDown = (pitched * engine::kUp).y < 0;
    // With the rig upside down the yaw is reversed, so that the globe still moves the same way
    // under the pointer.
    const engine::Quat yaw = glm::angleAxis(glm::radians(isUpsideDown ? degrees.x : -degrees.x), engine::kUp);
    rig.SetRotation(glm::normalize(yaw * pitched));
    Recentre();
}

bool RotateCamera::Pinch() {
    using Phase = engine::TouchPhase;
    const auto& touches = Input().Touches();
    if (touches.size() != 2) return true;
    const auto either = [&](Phase phase) { return touches[0].phase == phase || touches[1].phase == phase; };
    if (either(Phase::Ended) || either(Phase::Canceled)) return false;

    const float distance = glm::distance(touches[0].position, touches[1].position);
    if (either(Phase::Began)) {
        initialDistance = distance;
        initialZoom = mainCamera->orthographicSize;
    } else if (initialDistance > 0) {
        // Measured against the start of the pinch rather than the last frame, so errors do not add
        // up.
        ZoomTo(distance / initialDistance * initialZoom);
    }
    return true;
}

void RotateCamera::ZoomTo(float size) const {
    // A NaN fails the comparison and gives the smallest size.
    mainCamera->orthographicSize = size > minZoom ? std::min(size, kMaxZoom) : minZoom;
}

void RotateCamera::KeepPose() {
    posVector = GetTransform().Position();
    rotVector = engine::ToEuler(GetTransform().Rotation());
    othnographicSize = mainCamera->orthographicSize;
    if (uiCamera) uiCamera->orthographicSize = othnographicSize;
}

void RotateCamera::ToTarget(const engine::Transform* target) {
    if (!target) return;
    PlaceOver(target->Position());
    StartRoutine(_ToTarget());
}

void RotateCamera::ToTarget(Vec3 point) {
    PlaceOver(point);
    StartRoutine(_ToPoint());
}

engine::Routine RotateCamera::_ToTarget() {
    co_await engine::EndOfFrame();
    // Turn measures from deltaPos, which is empty unless a drag is under way, so otherwise this
    // adds no rotation.
    Turn(Pointer(), PlayerSave::GetFloat(setting::kRotationSpeed) * kSwingRate);
    deltaPos = Pointer();
}

engine::Routine RotateCamera::_ToPoint() {
    co_await engine::RealSeconds(kPointSwingDelay);
    Turn(Pointer(), kPointSwingSpeed * kSwingRate);
}

void RotateCamera::PlaceOver(Vec3 point) const {
    // Looking from the point towards the origin puts the rig on the point's side: for a point on
    // the positive z axis, Recentre moves it to z = 50. The origin itself gives no direction.
    GetTransform().SetRotation(engine::LookRotation(-point));
    Recentre();
}

void RotateCamera::Recentre() const {
    GetTransform().SetPosition(GetTransform().Forward() * -kDistance);
}

engine::Vec2 RotateCamera::Pointer() const {
    // Viewport units make a drag depend on the share of the screen crossed, not on the resolution.
    return mainCamera->ScreenToViewportPoint(Input().MousePosition());
}

}  // namespace airline
