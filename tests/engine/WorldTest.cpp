/*
 * Objects are placed before a fixed camera, then the tests ask what a pixel's ray hits or what
 * color a rendered pixel has. Place adds a component on a new child of the root, Pick turns a
 * pixel into a ray for the physics service, and Picked reduces the hit to its object. Expected
 * values follow from the scale of 36 pixels per unit and from z growing away from the camera.
 */
#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/image/Bitmap.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/Decal.h"
#include "engine/render/world/LineRenderer.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "support/engine/Offscreen.h"

namespace engine {
namespace {

// The centre of a 1280 by 720 screen, where the ray of the unrotated camera runs along the z axis.
constexpr Vec2 kMiddle{640, 360};

/// A camera 50 units before the origin, where one unit covers 36 pixels.
class World : public testing::Test {
protected:
    // Half the visible height in units: 720 pixels over 20 units make 36 pixels per unit.
    World() { camera.orthographicSize = 10; }

    template <class T>
    T& Place(Vec3 position, int layer = 0) {
        Object& object = engine.Root().AddChild();
        object.transform.localPosition = position;
        object.layer = layer;
        return object.Add<T>();
    }

    std::optional<RaycastHit> Pick(Vec2 pixel, LayerMask mask = kAllLayers) const {
        return Use<Physics>().Raycast(camera.ScreenPointToRay(pixel), mask);
    }

    const Object* Picked(Vec2 pixel, LayerMask mask = kAllLayers) const {
        const auto hit = Pick(pixel, mask);
        return hit ? hit->object : nullptr;
    }

    // Must stay declared before camera, whose initializer already calls Place and so uses the
    // engine.
    Engine engine;
    Camera& camera = Place<Camera>({0, 0, -50});
};

TEST_F(World, RaysAndProjectionAgreeThroughBothLenses) {
    camera.GetTransform().localRotation = FromEuler({10, -20, 30});
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Vec3 point = camera.ScreenPointToRay({960, 180}).At(40);
        EXPECT_LT(glm::distance(camera.WorldToScreenPoint(point), Vec2(960, 180)), 0.01f);
        const Vec4 clip = camera.GetView().ClipMatrix() * Vec4(point, 1);
        // Pixel 960 lies 320 right of the middle, 320 / 640 = 0.5; pixel 180 lies 180 below it,
        // -180 / 360 = -0.5. The division by w matters for the perspective lens.
        EXPECT_LT(glm::distance(Vec2(clip) / clip.w, Vec2(0.5f, -0.5f)), 0.001f);
    }
}

TEST_F(World, OnlyPointsBetweenTheClipPlanesAreSeen) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Seen from z -50, the point at -60 is behind the camera and the one at 1000 is beyond the far
    // plane. Comparisons with NaN are false, so a test written as "not outside" would wrongly
    // accept the last point.
    const std::pair<Vec3, bool> cases[] = {
        {{0, 0, 0}, true}, {{0, 0, -60}, false}, {{0, 0, 1000}, false}, {{nan, nan, nan}, false}};
    const View view = camera.GetView();
    for (const auto& [point, seen] : cases) EXPECT_EQ(view.Sees(point), seen) << "z " << point.z;
}

TEST_F(World, ARayHitsTheFirstLiveColliderOfItsMask) {
    auto& ball = Place<SphereCollider>({0, 0, 0}, 1);
    ball.radius = 5;
    auto& box = Place<BoxCollider>({0, 0, -10}, 2);
    // Four units deep around z -10, the box has its front face at -12, ahead of the ball's at -5.
    box.GetTransform().localScale = {1, 1, 4};

    EXPECT_FLOAT_EQ(Pick(kMiddle)->point.z, -12);
    EXPECT_EQ(Picked(kMiddle, MaskOf(1)), &ball.Owner());
    // The box front is 38 units from the camera, so a reach of 30 falls short of both colliders.
    EXPECT_FALSE(Use<Physics>().Raycast(camera.ScreenPointToRay(kMiddle), kAllLayers, 30));
    // With the box inactive the same ray goes on to the ball, whose texture coordinate is then
    // checked.
    box.Owner().SetActive(false);
    EXPECT_LT(glm::distance(Pick(kMiddle)->textureCoord, Vec2(0.25f, 0.5f)), 0.001f)
        << "the equator at 90 west";
    ball.Owner().Destroy();
    engine.Step();
    EXPECT_FALSE(Pick(kMiddle));
}

TEST_F(World, AMeshBallIsHitWhereATrueBallIs) {
    Place<SphereCollider>({0, 0, 0}, 1).radius = 5;
    Place<MeshCollider>({0, 0, 0}, 2).SetMesh(std::make_shared<Mesh>(Mesh::Ball(5)));
    const Vec2 pixel = kMiddle + Vec2(70, 50);
    // The mesh is made of flat triangles, which lie slightly inside the true sphere, hence the
    // tolerance.
    EXPECT_NEAR(Pick(pixel, MaskOf(2))->distance, Pick(pixel, MaskOf(1))->distance, 0.02f);
    EXPECT_LT(glm::distance(Pick(pixel, MaskOf(2))->textureCoord, Pick(pixel, MaskOf(1))->textureCoord),
              0.002f);
    // The offset is about 240 pixels or 6.7 units, outside the radius of 5, although 170 pixels
    // along either axis alone would be inside. A test against the bounding box would report a hit
    // here.
    EXPECT_FALSE(Pick(kMiddle + Vec2(170, 170), MaskOf(2)));
}

TEST_F(World, ThePinNearestToThePointerIsPickedUnlessItIsHidden) {
    auto& ball = Place<SphereCollider>({0, 0, 0});
    ball.radius = 5;
    auto& front = Place<SphereCollider>({0, 0, -5});
    auto& beside = Place<SphereCollider>({1, 0, -6});
    auto& behind = Place<SphereCollider>({0, 2, 5});
    // Measured in pixels: the zoomed check at the end still finds the limit between 21 and 23.
    front.pickRadius = beside.pickRadius = behind.pickRadius = 22;

    // The pins appear 36 pixels apart. At 16 the front one is nearer, 16 against 20; at 20 the
    // other is, 16 against 20.
    EXPECT_EQ(Picked(kMiddle + Vec2(16, 0)), &front.Owner());
    EXPECT_EQ(Picked(kMiddle + Vec2(20, 0)), &beside.Owner());
    // This pixel is exactly over the pin at height 2, but the ball's surface there is nearer to
    // the camera and hides it.
    EXPECT_EQ(Picked(kMiddle + Vec2(0, 72)), &ball.Owner());
    // The advantage is taken off the distance: 20 - 8 = 12 beats the 16 of the other pin.
    front.pickAdvantage = 8;
    EXPECT_EQ(Picked(kMiddle + Vec2(20, 0)), &front.Owner());

    camera.orthographicSize = 1;
    // A pin picked beside its centre reports its own position as the hit point, not a point on the
    // ray.
    EXPECT_EQ(Pick(kMiddle - Vec2(21, 0))->point, front.GetTransform().Position());
    EXPECT_EQ(Picked(kMiddle - Vec2(23, 0)), &ball.Owner());
}

TEST_F(World, DrawsMeshesDecalsAndTheLinesThatTheOccluderLeaves) {
    constexpr Color kRed{1, 0, 0};
    constexpr Color kGreen{0, 1, 0};
    constexpr Color kBlue{0, 0, 1};
    camera.occluder = Sphere{.radius = 5};
    camera.cullingMask = MaskOf(0);
    // The larger ball is on layer 1, outside the culling mask. Were it drawn, it would cover
    // everything else out to 9 units.
    for (const auto& [layer, radius] : {std::pair(0, 5.0f), std::pair(1, 9.0f)}) {
        auto& ball = Place<MeshRenderer>({0, 0, 0}, layer);
        ball.mesh = std::make_shared<Mesh>(Mesh::Ball(radius));
        ball.material.color = kBlue;
    }
    auto& decal = Place<Decal>({0, 0, -5});
    decal.material.color = kGreen;
    decal.size = {2, 2, 1};
    // Six units behind the centre, the line is hidden where the occluder covers it: at height 3
    // the sphere reaches x = 4, since 25 - 9 = 16. So 3.5 shows the ball and 4.5 the line.
    auto& line = Place<LineRenderer>({0, 3, 6});
    line.positions = {{-8, 0, 0}, {0, 0, 0}, {8, 0, 0}};
    line.width = 4;
    line.SetColor(kRed);
    engine.Step();

    const Bitmap frame = RenderFrame();
    const auto colorAt = [&](float x, float y) {
        const glm::ivec2 pixel(camera.WorldToScreenPoint({x, y, 0}));
        return frame.GetPixel(pixel.x, pixel.y);
    };
    // The decal is two units wide around the middle and ends at x = 1, between these two samples.
    EXPECT_EQ(colorAt(0.8f, 0), kGreen);
    EXPECT_EQ(colorAt(1.2f, 0), kBlue);
    EXPECT_EQ(colorAt(3.5f, 3), kBlue);
    EXPECT_EQ(colorAt(4.5f, 3), kRed);
    EXPECT_EQ(colorAt(7, 0), kBlack);
}

}  // namespace
}  // namespace engine
