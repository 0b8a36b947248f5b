#pragma once

#include "engine/math/Curve.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/ParticleEffect.h"

namespace airline {

/// The viewer's camera. It hangs from a pivot at the origin, which the right button turns and the wheel
/// scales, and it can fly to a unit and back. It follows real time.
class CameraControllerInSpace : public engine::Component {
public:
    static constexpr float kSmallestScale = 0.45f;
    static constexpr float kLargestScale = 4;

    static inline engine::Handle<CameraControllerInSpace> instance;

    /// The one on its own object, unless another is set.
    engine::Handle<engine::Camera> thisCamera;
    /// Of the zoom.
    float Speed = 1;
    /// The share of the way to the unit at which a flight ends.
    float distanceToEarthFly = 0.8f;
    float FlyToTimer = 0;
    float FlyToTime = 2;
    engine::Curve FlyToCurve{{{0, 0}, {1, 1}}};
    engine::Handle<engine::ParticleEffect> FlyToEffect;
    /// Runs the last flight backwards.
    bool flyBack = false;
    float zoom = 0;
    /// The Euler angles that the pivot turns towards.
    engine::Vec3 TargetObjectRotation{0};
    /// Is kept in the middle of the screen until the globe is turned by hand.
    engine::Handle<engine::Object> TargetObjectTransform;
    engine::Handle<engine::Object> Pivot;

    engine::Object* FlyToUnit() const { return flyToUnit_.Get(); }
    /// Null ends the flight.
    void SetFlyToUnit(engine::Object* unit);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Pose {
        engine::Vec3 position{0};
        engine::Quat rotation = engine::kNoRotation;
    };

    void Fly(const Pose& from, const Pose& to);
    void Zoom();
    void Orbit();

    /// The pointer and the pivot's Euler angles when the right button went down.
    engine::Vec2 startPos{0};
    engine::Vec3 currentPos{0};
    Pose start_;
    Pose overUnit_;
    engine::Handle<engine::Object> flyToUnit_;
};

}  // namespace airline
