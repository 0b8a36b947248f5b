/*
 * Drawing goes to an offscreen bitmap, and single pixels are compared with the colors that the
 * geometry predicts. The painter is tested directly, then through renderer passes sorted by stage,
 * and sprites are checked for missing sources. In the pictures y grows upward, so an image's top
 * row has the larger y.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/paint/Painter.h"
#include "engine/render/text/TextLayout.h"
#include "engine/scene/Engine.h"
#include "support/engine/Offscreen.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr std::string_view kRedOverBlue = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2">
    <rect width="2" height="1" fill="red"/><rect y="1" width="2" height="1" fill="blue"/></svg>)";

struct Probe {
    const char* what;
    int x;
    int y;
    Color color;
};

// Allows a small color distance for rounding and blending, and names the probe that failed.
void ExpectPixels(const Bitmap& picture, std::initializer_list<Probe> probes) {
    for (const auto& [what, x, y, color] : probes) {
        const Color seen = picture.GetPixel(x, y);
        EXPECT_LT(glm::distance(seen.ToVec4(), color.ToVec4()), 0.03f)
            << what << " is " << seen.r << ", " << seen.g << ", " << seen.b;
    }
}

TEST(Painter, PutsShapesAndPicturesWhereTheyBelong) {
    const Bitmap picture = PaintOffscreen(400, 300, [](Painter& painter) {
        // The border covers pixels 10 and 11, so red starts at 12. Pixel 12, 12 is about 25 units
        // from the corner circle's centre at 30, 30, more than the radius of 20, and stays black.
        painter.Box({{10, 10}, {210, 210}}, {.fill = kRed, .radius = 20, .border = kGreen, .borderWidth = 2});
        painter.Image(Sprite::Svg(kRedOverBlue), {{220, 10}, {260, 50}});
        // The probe 28 right and 28 up is about 39.6 from the centre, on the stroke at 45 degrees.
        // Its mirror image on the left lies outside the quarter turn.
        painter.Arc({300, 150}, 40, 6, 0, 90, kGreen);
        // At width 4 the stroke reaches 2 to either side, so 254 is clear of the line at 250.
        painter.Polyline(std::array<Vec2, 3>{{{10, 250}, {100, 250}, {100, 290}}}, 4, kBlue);
        // These states are not popped, so they come after the other shapes. Scaled by 2 from 300,
        // 250, the clip covers x 300 to 320 and y 250 to 270, which makes 319, 269 its last pixel.
        painter.PushTransform({300, 250}, 2);
        painter.PushClip({{0, 0}, {10, 10}});
        painter.PushOpacity(0.5f);
        // Larger than the clip on purpose, so the clip alone sets the edge; white at half opacity
        // over black gives 0.5.
        painter.Fill({{-20, -20}, {20, 20}}, kWhite);
    });
    ExpectPixels(picture, {{"outside the box", 9, 100, kBlack},
                           {"its border", 11, 100, kGreen},
                           {"just inside", 12, 100, kRed},
                           {"its middle", 100, 100, kRed},
                           {"its cut corner", 12, 12, kBlack},
                           {"the picture's top", 220, 49, kRed},
                           {"its bottom", 259, 10, kBlue},
                           {"the arc", 328, 178, kGreen},
                           {"before the arc", 271, 178, kBlack},
                           {"the line's corner", 100, 250, kBlue},
                           {"beside the line", 50, 254, kBlack},
                           {"inside the clip", 319, 269, {0.5f, 0.5f, 0.5f}},
                           {"outside the clip", 320, 269, kBlack}});
}

TEST(Painter, TextSurvivesTheAtlasFillingUpInMidFrame) {
    const auto paintWord = [](Painter& painter) {
        painter.Text(*TextLayout::Create("Riga", {}), {4, 4}, kWhite);
    };
    const Bitmap alone = PaintOffscreen(60, 30, paintWord);
    const Bitmap crowded = PaintOffscreen(60, 30, [&](Painter& painter) {
        paintWord(painter);
        // A hundred large sizes need new glyph images after the word was painted. They start at
        // the far corner of the picture, so the word's own pixels can be compared.
        for (int size = 300; size < 400; ++size) {
            painter.Text(*TextLayout::Create("W", {.size = static_cast<float>(size)}), {59, 29}, kWhite);
        }
    });
    // Without this, two empty pictures would also count as equal.
    EXPECT_GT(std::ranges::count_if(alone.Pixels(), [](Pixel pixel) { return pixel.r > 200; }), 20);
    EXPECT_TRUE(std::ranges::equal(alone.Pixels(), crowded.Pixels()));
}

TEST(Renderer, DrawsByStagePastABrokenPassAndSkipsACoveredWorld) {
    const Engine engine;
    Use<Screen>().SetSize(20, 10);
    auto& renderer = Use<Renderer>();
    // Passes are added in the reverse of their drawing order, so the picture proves that the stage
    // decides.
    renderer.AddPass(DrawStage::Interface, [](DrawContext& frame) {
        frame.painter.Fill({{0, 0}, {10, 10}}, kRed);
    });
    renderer.AddPass(DrawStage::WorldLabels, [](DrawContext& frame) {
        // Left pushed when the pass throws. The renderer must undo it, or the interface drawn
        // later would be invisible.
        frame.painter.PushOpacity(0);
        throw std::runtime_error("a broken pass");
    });
    renderer.AddPass(DrawStage::World, [](DrawContext& frame) {
        frame.painter.Fill({{0, 0}, {20, 10}}, kBlue);
    });

    ExpectPixels(RenderFrame(), {{"the interface", 9, 5, kRed}, {"the world", 10, 5, kBlue}});
    renderer.SetWorldCovered(true);
    // At scale 2 the 10 by 10 square reaches pixel 19. Pixel 20, 10 was blue before and is black
    // now that the world is left out.
    ExpectPixels(renderer.Capture(2),
                 {{"the enlarged interface", 19, 19, kRed}, {"no world", 20, 10, kBlack}});
}

TEST(Sprite, KnowsWhatExistsAndWarnsOnceOfWhatDoesNot) {
    EXPECT_EQ(Sprite::Flag("PT"), Sprite::Flag("pt"));
    EXPECT_TRUE(Sprite::Flag("PT").Exists());
    EXPECT_TRUE(Sprite::Icon("flight_takeoff").Exists());

    const log::Capture log;
    for (const Sprite missing :
         {Sprite::Icon("no_such_icon"), Sprite::File("none.png"), Sprite::Svg("<svg")}) {
        EXPECT_FALSE(missing.Exists());
        // A missing sprite still rasterizes, into transparent pixels.
        EXPECT_EQ(missing.Rasterize(2, 2).At(1, 1), Pixel{});
    }
    // Each sprite was asked twice but logged one line, hence three lines and not six.
    EXPECT_EQ(log.Lines().size(), 3U);
}

}  // namespace
}  // namespace engine
