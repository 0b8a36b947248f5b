/*
 * Renders the menu's globe without a window and reads pixels back to see whether known places have
 * the colour of sea or land. The camera is then moved close to the Baltic, where smaller shapes
 * must still be in place.
 */
#include <gtest/gtest.h>

#include "engine/render/image/Bitmap.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Engine.h"
#include "globe/earth/Earth.h"
#include "globe/view/MenuBackdrop.h"
#include "support/engine/Offscreen.h"

namespace airline {
namespace {

TEST(Earth, ShowsSeaAndLandWhereTheyAreAndFollowsTheCamera) {
    engine::Engine engine;
    AddMenuBackdrop(engine.Root());
    engine.Step();
    engine::Camera& camera = *engine::Camera::Main();
    const auto showsSea = [&](float latitude, float longitude) {
        // The projection does not tell the near side from the far one, so the place asked for has
        // to face the camera.
        const glm::ivec2 pixel(
            camera.WorldToScreenPoint(engine::PointOnSphere(latitude, longitude, Earth::kRadius)));
        const engine::Color color = engine::RenderFrame().GetPixel(pixel.x, pixel.y);
        // Sea is where blue exceeds green and green exceeds red; whatever else is drawn there
        // counts as not sea.
        return color.b > color.g && color.g > color.r;
    };

    // The first frame is painted directly, the later ones come from the kept picture.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(showsSea(33, -47));
        EXPECT_FALSE(showsSea(24, 10));
    }
    engine::SaveScreenshot("menu-backdrop");

    camera.GetTransform().localPosition = engine::PointOnSphere(57, 20, 50);
    camera.GetTransform().LookAt({0, 0, 0});
    camera.orthographicSize = 2.5f;
    EXPECT_TRUE(showsSea(57.6f, 23.6f)) << "the Gulf of Riga";
    EXPECT_FALSE(showsSea(57.5f, 18.5f)) << "Gotland";
    engine::SaveScreenshot("earth-close");
}

}  // namespace
}  // namespace airline
