/*
 * Checks how the globe's camera answers drags, the wheel, pinches, targets and a restart, with
 * input fed to a headless game. A drag is judged by how far a city moves on the screen, a zoom by
 * orthographicSize. The helpers run frames after their input, so a test can read the result
 * straight after the call.
 */
#include "app/SettingKeys.h"
#include "app/save/PlayerSave.h"
#include "globe/GlobeFixture.h"
#include "globe/camera/RotateCamera.h"
#include "sim/save/SaveSnapshot.h"

namespace airline {
namespace {

using engine::MouseButton;
using engine::Vec2;

constexpr Vec2 kMiddle{640, 360};

class OrbitCamera : public GlobeFixture {
protected:
    /// How far Riga moves on the screen when the held pointer goes right and up.
    Vec2 Sweep(MouseButton button) {
        const Vec2 before = PixelOf("RIX");
        Hold(true, button);
        MoveTo(Input().MousePosition() + Vec2(40, 20));
        Hold(false, button);
        return PixelOf("RIX") - before;
    }

    Vec2 SweepAfterClick(double seconds) {
        // This second keeps the click from pairing with a press of an earlier sweep. The wait
        // after the click then decides: 0.4 seconds still lets the next press drag, 0.6 does not.
        game.RunSeconds(1);
        Hold(true);
        Hold(false);
        game.RunSeconds(seconds);
        return Sweep(MouseButton::Left);
    }

    float Scroll(float notches) {
        Input().Scroll(notches);
        game.RunFrames(1);
        return Camera().orthographicSize;
    }
};

TEST_F(OrbitCamera, TheGlobeFollowsTheSecondaryButtonOrAQuickSecondPress) {
    LookAt("RIX", "RIX", 10);
    for (const Vec2 moved : {Sweep(MouseButton::Right), SweepAfterClick(0.4)}) {
        EXPECT_GT(moved.x, 10);
        EXPECT_GT(moved.y, 10);
    }
    EXPECT_NEAR(glm::length(Camera().GetTransform().Position()), 50, 0.001f);
    EXPECT_EQ(SweepAfterClick(0.6), Vec2(0));
    screen.isPanelOpen = true;
    EXPECT_EQ(Sweep(MouseButton::Right), Vec2(0));
}

TEST_F(OrbitCamera, UpsideDownItStillFollowsThePointer) {
    LookAt("RIX", "RIX", 10);
    auto& rig = RotateCamera::instance->GetTransform();
    rig.SetRotation(rig.Rotation() * engine::FromEuler({0, 0, 180}));
    EXPECT_GT(Sweep(MouseButton::Right).x, 10);
}

TEST_F(OrbitCamera, TheWheelAndThePinchZoomWithinTheSameLimits) {
    Camera().orthographicSize = 10;
    const float step = Scroll(1) / 10;
    EXPECT_LT(step, 1);
    PlayerSave::SetFloat(setting::kZoomSpeed, 2);
    // The size is 10 * step by now, and at zoom speed 2 one notch counts as two, which gives the
    // third power.
    EXPECT_FLOAT_EQ(Scroll(1), 10 * step * step * step);
    EXPECT_EQ(Scroll(-50), 24);
    EXPECT_EQ(Scroll(50), RotateCamera::instance->minZoom);

    Camera().orthographicSize = 10;
    const auto touch = [&](int finger, engine::TouchPhase phase, float x) {
        Input().Post(engine::input::TouchChanged{finger, phase, {x, 300}});
        game.RunFrames(2);
        return Camera().orthographicSize;
    };
    touch(1, engine::TouchPhase::Began, 100);
    touch(2, engine::TouchPhase::Began, 300);
    // The gap between the fingers shrinks from 200 to 100 pixels, which halves the size of 10. A
    // gap of 600 would give 30 in proportion, so the upper limit of 24 applies.
    EXPECT_EQ(touch(2, engine::TouchPhase::Moved, 200), 5);
    EXPECT_EQ(touch(2, engine::TouchPhase::Moved, 700), 24);
    EXPECT_EQ(touch(2, engine::TouchPhase::Moved, 110), RotateCamera::instance->minZoom);
}

TEST_F(OrbitCamera, ItSwingsToATargetAndComesBackThereAfterARestart) {
    RotateCamera::instance->ToTarget(&CityOf("LAX").GetTransform());
    // Dropping the target at once must not cancel the swing to it.
    RotateCamera::instance->ToTarget(nullptr);
    Camera().orthographicSize = 7;
    game.RunFrames(2);
    EXPECT_LT(glm::distance(PixelOf("LAX"), kMiddle), 0.1f);
    // A city off the centre depends on the zoom as well as on the direction, so it shows whether
    // both came back.
    const Vec2 newYork = PixelOf("JFK");

    SaveSnapshot snapshot;
    RotateCamera::instance->Save(snapshot);
    PlayerSave::Save([&] { return snapshot.Write(); }, [] {});
    game.RunSeconds(3);
    game.Restart();
    Start();
    EXPECT_LT(glm::distance(PixelOf("JFK"), newYork), 0.1f);
}

}  // namespace
}  // namespace airline
