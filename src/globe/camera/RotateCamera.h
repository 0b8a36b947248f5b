#pragma once

#include "app/save/SerializableVector3.h"
#include "engine/render/world/Camera.h"

namespace airline {

class SaveSnapshot;

/// The rig that carries the main camera round the globe. The player turns it by dragging with the secondary
/// button, or with the second press of a double press, and zooms with the wheel or a pinch.
class RotateCamera : public engine::Component {
public:
    /// From the globe's centre.
    static constexpr float kDistance = 50;
    static constexpr float kMaxZoom = 24;

    static inline engine::Handle<RotateCamera> instance;

    /// What the camera's three settings become when they have never been set.
    float speedRotate = 1;
    float speedRotateZ = 1;
    float speedZoom = 1;
    /// The smallest orthographic size.
    float minZoom = 1;
    engine::Handle<engine::Camera> mainCamera;
    /// A second camera, if there is one, that zooms along.
    engine::Handle<engine::Camera> uiCamera;

    /// The pose that a save holds: that of the last frame in which the camera was free.
    SerializableVector3 posVector;
    SerializableVector3 rotVector;
    float othnographicSize = 0;

    void Save(SaveSnapshot& snapshot) const;

    /// Swings round until the target is in the middle of the screen. Null does nothing.
    void ToTarget(const engine::Transform* target);
    void ToTarget(engine::Vec3 point);

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    void DetectDoublePress();
    void Turn(engine::Vec2 pointer, float speed);
    /// False when a pinch has just ended.
    bool Pinch();
    void ZoomTo(float size) const;
    void KeepPose();

    void PlaceOver(engine::Vec3 point) const;
    void Recentre() const;
    engine::Vec2 Pointer() const;
    engine::Routine _ToTarget();
    engine::Routine _ToPoint();

    /// Where the pointer was, in the viewport, at the last step of a turn.
    std::optional<engine::Vec2> deltaPos;
    /// The presses counted so far, the seconds since the first, and whether a second came in time.
    int frame = 0;
    float clickTimer = 0;
    bool isClick = false;
    /// The distance between the fingers, and the orthographic size, when the pinch began.
    float initialDistance = 0;
    float initialZoom = 0;
};

}  // namespace airline
