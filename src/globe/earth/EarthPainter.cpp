/*
 * Paints the earth in layers: the ground, the sky around it if the screen reaches past the disc,
 * then the stars and the borders. Paint first projects the planet to a disc in screen pixels, and
 * each layer is placed by that disc. Ground and sky are flat rings measured in disc radii, whose
 * fragment shaders do the real work; stars and borders go through the canvas's painter and
 * strokes.
 */
#include "globe/earth/EarthPainter.h"

#include <random>

#include "engine/render/gl/Blending.h"
#include "engine/render/paint/Painter.h"
#include "engine/render/world/Strokes.h"
#include "globe/earth/Earth.h"
#include "globe/earth/EarthShaders.h"

namespace airline {
namespace {

using engine::Vec2;

// Longitude wraps around, so the maps repeat in x. The shaders name a mipmap level themselves, so
// the levels must exist.
constexpr engine::gl::Sampling kMapSampling{.mipmaps = true, .repeatX = true};

// The middle of a side lies at cos(3.75°) = 0.998 of the corners' distance. With the overlap of
// 1.01 that makes 1.008, still outside the disc; far fewer sides would need more overlap.
constexpr int kRingSides = 48;
/// How far the polygons of ground and sky overlap, so that their straight sides leave no gap.
constexpr float kRingOverlap = 1.01f;

constexpr auto kBorderColor = engine::Color::Hex(0x0E2C30, 0.5f);
constexpr engine::StrokeStyle kBorder{.startColor = kBorderColor, .endColor = kBorderColor, .width = 0.9f};
/// The earth's radius, in pixels, from which on the finer borders are worth their triangles.
constexpr float kNearBordersRadius = 1100;

constexpr int kStars = 260;
constexpr auto kStarColor = engine::Color::Hex(0xC8DEFF);
constexpr float kStarlessReach = 1.07f;

std::string Fragment(std::string_view body) {
    return std::string(earth_shader::kCommon).append(body);
}

// Holds for the middle of the disc, where one radian spans pixelsPerRadius pixels. A map 8192
// texels wide on a radius of 500 pixels has 8192 / 3141.6 = 2.6 texels per pixel; log2 of that is
// 1.38, so MipLevel picks level 1.
float TexelsPerPixel(const engine::gl::Texture& map, float pixelsPerRadius) {
    return static_cast<float>(map.Width()) / (glm::two_pi<float>() * pixelsPerRadius);
}

/// One level for the whole picture: choosing it pixel by pixel is slow on a software renderer.
float MipLevel(const engine::gl::Texture& map, float pixelsPerRadius) {
    return std::max(std::round(std::log2(TexelsPerPixel(map, pixelsPerRadius))), 0.0f);
}

}  // namespace

EarthPainter::EarthPainter(EarthMaps maps)
    : ground_(earth_shader::kVertex, Fragment(earth_shader::kGround)),
      sky_(earth_shader::kVertex, Fragment(earth_shader::kSky)),
      ring_(sizeof(Vec2), {{2, 0}}),
      surface_(maps.surface, kMapSampling),
      coast_(maps.coast, kMapSampling),
      farBorders_(std::move(maps.farBorders)),
      nearBorders_(std::move(maps.nearBorders)) {}

void EarthPainter::Paint(const engine::WorldCanvas& canvas, engine::Vec3 light, float nightShade) {
    const engine::View& view = canvas.view;
    const engine::Vec3 center = view.Project(engine::Vec3(0));
    const Disc disc{center, Earth::kRadius * view.PixelsPerUnit(center.z)};
    // Widths and mipmap levels follow the pixels really drawn, so they take the canvas's scale;
    // the disc stays in the view's own pixels.
    const float pixelsPerRadius = disc.radius * canvas.scale;

    // The sampler "surface" is not set below: GL starts sampler uniforms at 0, the unit bound here
    // for it.
    coast_.Bind(1);
    surface_.Bind(0);
    ground_.Use();
    ground_.Set("coast", 1);
    ground_.Set("axes", view.Axes());
    ground_.Set("surfaceLevel", MipLevel(surface_, pixelsPerRadius));
    ground_.Set("coastLevel", MipLevel(coast_, pixelsPerRadius));
    ground_.Set("coastTexelsPerPixel", TexelsPerPixel(coast_, pixelsPerRadius));
    ground_.Set("pixelsPerPoint", view.PixelsPerPoint() * canvas.scale);
    ground_.Set("nightShade", nightShade);
    ground_.Set("light", light);
    PaintRing(ground_, canvas, disc, 0, kRingOverlap);

    // The distance from the disc's centre to the farthest screen corner. A disc in the middle of
    // 1920 x 1080 gives length(960, 540) = 1101, so from a radius of about 1112 pixels on the
    // ground fills the screen and the sky is skipped.
    const float farthest =
        glm::length(glm::max(glm::abs(disc.center), glm::abs(view.ScreenSize() - disc.center)));
    if (farthest * kRingOverlap > disc.radius) {
        const engine::gl::Blending blending;
        sky_.Use();
        sky_.Set("light", light);
        PaintRing(sky_, canvas, disc, 1 / kRingOverlap, farthest / disc.radius * kRingOverlap);
    }
    PaintStars(canvas, disc);
    PaintBorders(canvas, disc);
}

// Each side of the ring is two triangles between `inner` and `outer`, both in disc radii. With an
// inner radius of 0 the second triangle collapses and a filled polygon remains.
void EarthPainter::PaintRing(const engine::gl::Shader& shader, const engine::WorldCanvas& canvas, Disc disc,
                             float inner, float outer) {
    std::vector<Vec2> corners;
    const auto at = [](int side) {
        // The remainder gives the last corner the angle of the first, so the ring closes exactly.
        const float angle = glm::two_pi<float>() * static_cast<float>(side % kRingSides) / kRingSides;
        return Vec2(std::cos(angle), std::sin(angle));
    };
    for (int side = 0; side < kRingSides; ++side) {
        const Vec2 from = at(side);
        const Vec2 to = at(side + 1);
        corners.insert(corners.end(),
                       {from * inner, from * outer, to * outer, from * inner, to * outer, to * inner});
    }
    const Vec2 half = canvas.view.ScreenSize() / 2.0f;
    // Clip space runs from -1 to 1, so lengths are divided by half the screen and positions also
    // lose 1. On 1920 x 1080 a radius of 270 becomes (0.281, 0.5), and a centre at (960, 540)
    // becomes (0, 0).
    shader.Set("toClip", engine::Vec4(disc.radius / half, disc.center / half - 1.0f));
    shader.Set("pixelsPerRadius", disc.radius * canvas.scale);
    ring_.SetVertices(corners);
    ring_.Draw();
}

void EarthPainter::PaintStars(const engine::WorldCanvas& canvas, Disc disc) {
    // The default seed restarts the same sequence on each call, so the stars keep their places
    // from frame to frame.
    std::mt19937 sameSky;  // NOLINT(cert-msc32-c,cert-msc51-cpp)
    std::uniform_real_distribution<float> share;
    for (int star = 0; star < kStars; ++star) {
        const Vec2 place = Vec2{share(sameSky), share(sameSky)} * canvas.view.ScreenSize();
        // Squaring makes faint stars the more common: a draw of 0.5 gives a brightness of 0.25.
        const float brightness = std::pow(share(sameSky), 2.0f);
        // Skipping comes after all three draws, so a star hidden by the disc does not shift those
        // that follow.
        if (glm::distance(place, disc.center) < disc.radius * kStarlessReach) continue;
        canvas.painter.Circle(place, engine::Lerp(0.6f, 1.2f, brightness) * canvas.view.PixelsPerPoint(),
                              kStarColor.WithAlpha(engine::Lerp(0.12f, 0.67f, brightness)));
    }
    canvas.painter.Flush();
}

void EarthPainter::PaintBorders(const engine::WorldCanvas& canvas, Disc disc) const {
    const engine::View& view = canvas.view;
    const engine::Rect screen({0, 0}, view.ScreenSize());
    for (const auto& [points, bounds] :
         disc.radius* canvas.scale < kNearBordersRadius ? farBorders_ : nearBorders_) {
        // The third axis points away from the viewer. A sphere whose centre lies farther along it
        // than its own radius is wholly on the hidden half.
        const bool isBehind = glm::dot(bounds.center, view.Axes()[2]) > bounds.radius;
        // The bounding radius in screen pixels: 2 units of the earth's 20, on a disc of 500
        // pixels, reach 50 pixels.
        const float reach = bounds.radius / Earth::kRadius * disc.radius;
        if (!isBehind && screen.Grown(reach).Contains(view.Project(bounds.center)))
            canvas.strokes.Add(points, kBorder);
    }
    canvas.strokes.Flush();
}

}  // namespace airline
