/*
 * Places sprites and glyphs as textured quads. For both, the size in target pixels is worked out
 * first, the cache supplies a raster of about that size, and the quad joins the batch under the
 * current clip. Text puts its rim lowest, then underlines, letters and inline pictures, and sends
 * the last of these through the same path as any other sprite. A region is queued before the cache
 * is asked for the next one, since that request may start the atlas afresh.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/paint/PaintBatch.h"
#include "engine/render/paint/Painter.h"
#include "engine/render/paint/PictureCache.h"
#include "engine/render/text/TextLayout.h"

namespace engine {
namespace {

// Caps either side of a raster in pixels; beyond it the picture is stretched.
constexpr float kLargestPicture = 4096;

/// Shows the whole of `region` in `pixels`.
PaintQuad TexturedQuad(const Rect& pixels, const PictureCache::Region& region, Pixel ink) {
    // Corners run anticlockwise from the bottom left. The box fields keep their defaults, whose
    // edges are too far away to show, so glyphs are not cut.
    const float right = pixels.max.x;
    const float top = pixels.max.y;
    const Vec2 low = region.uvBottomLeft;
    const Vec2 high = region.uvTopRight;
    return {{{.position = {pixels.min.x, pixels.min.y}, .uv = low, .fill = ink},
             {.position = {right, pixels.min.y}, .uv = {high.x, low.y}, .fill = ink},
             {.position = {right, top}, .uv = high, .fill = ink},
             {.position = {pixels.min.x, top}, .uv = {low.x, high.y}, .fill = ink}}};
}

/// The size of the whole picture, of which a Cover shows only the middle.
Vec2 FittedSize(Sprite sprite, Vec2 room, SpriteStyle::Fit fit) {
    if (fit == SpriteStyle::Fit::Stretch) return room;
    // For a sprite of 200 by 100 in a room of 100 by 100, the zooms are 0.5 and 1: Contain gives
    // 100 by 50 and Cover 200 by 100.
    const Vec2 zoom = room / sprite.NaturalSize();
    return sprite.NaturalSize() *
           (fit == SpriteStyle::Fit::Cover ? std::max(zoom.x, zoom.y) : std::min(zoom.x, zoom.y));
}

PictureCache::Region Cropped(const PictureCache::Region& region, Vec2 share) {
    // Takes an equal margin off both sides: a share of 0.5 cuts a quarter from each. The margin
    // carries the sign of the range, so it also works where v runs downwards.
    const Vec2 margin = (region.uvTopRight - region.uvBottomLeft) * (1.0f - share) / 2.0f;
    return {region.texture, region.uvBottomLeft + margin, region.uvTopRight - margin};
}

}  // namespace

void Painter::Image(Sprite sprite, const Rect& rect, const SpriteStyle& style) {
    if (rect.IsEmpty() || style.tint.a <= 0 || !IsVisible(rect) || !sprite.Exists()) return;
    const Vec2 whole = FittedSize(sprite, rect.Size(), style.fit);
    const Vec2 shown = glm::min(whole, rect.Size());
    // The raster follows the picture scale, not the current one, so an animated transform reuses
    // it. The lower bound keeps a tiny picture from asking for a raster without pixels.
    const glm::ivec2 raster(glm::clamp(glm::round(whole * state_.pictureScale), 1.0f, kLargestPicture));
    const auto region = Cropped(pictures_->GetSprite(sprite, raster.x, raster.y), shown / whole);

    // Rounding the size rather than the edges gives a moving picture one raster, texel on pixel.
    const Vec2 size = glm::max(glm::round(shown * state_.scale), 1.0f);
    Vec2 corner = ToPixels(rect.Center()) - size / 2.0f;
    // A turned picture does not line up with the pixel grid anyway, so its corner stays exact.
    if (style.rotation == 0) corner = glm::round(corner);
    const Rect pixels{corner, corner + size};

    const Vec2 turn(std::cos(glm::radians(style.rotation)), std::sin(glm::radians(style.rotation)));
    PaintQuad quad = TexturedQuad(pixels, region, Ink(style.tint));
    for (PaintVertex& vertex : quad) {
        const Vec2 local = vertex.position - pixels.Center();
        vertex.position = pixels.Center() + turn * local.x + Vec2(-turn.y, turn.x) * local.y;
        // The local position is kept unturned, so the round corners turn along with the picture.
        vertex.local = local;
        vertex.halfSize = size / 2.0f;
        vertex.radius = std::min({style.radius * state_.scale, size.x / 2, size.y / 2});
    }
    batch_->Add(quad, *region.texture, state_.clip);
}

void Painter::Text(const TextLayout& text, Vec2 origin, Color color, const TextOutline& outline) {
    if (color.a <= 0 || !IsVisible(Rect(origin, origin + text.Size()))) return;
    const auto placed = [&](const Rect& rect) { return rect.Moved(origin); };

    // Opacity carries the alpha, so that it also reaches the stretches that have a colour of their own.
    PushOpacity(std::exchange(color.a, 1.0f));
    // The rim comes first so that no letter's rim covers its neighbour. It is inked under the
    // pushed opacity and so fades with the text.
    if (outline.width > 0) Glyphs(text, origin, outline.color, outline.width);
    for (const auto& underline : text.Underlines())
        Fill(placed(underline.rect), underline.color.value_or(color));
    Glyphs(text, origin, color, 0);
    for (const auto& picture : text.Pictures()) {
        Image(picture.sprite, placed(picture.rect),
              {.tint = picture.color.value_or(color), .fit = SpriteStyle::Fit::Contain});
    }
    Pop();
}

/// Baselines sit on whole pixels to stay crisp; along the line, glyphs keep their true spacing.
void Painter::Glyphs(const TextLayout& text, Vec2 origin, Color color, float outlineWidth) {
    const Vec2 start = ToPixels(origin);
    const float left = std::round(start.x);
    const float scale = state_.scale;
    const Pixel usualInk = Ink(color);
    for (const TextLayout::Glyph& glyph : text.Glyphs()) {
        // Half a step is added so that cutting off below rounds to the nearest third. A pen at
        // 10.4 becomes 10.57, column 10 and step 1; one at 10.9 becomes 11.07, column 11 and step
        // 0.
        const float x = left + glyph.origin.x * scale + 0.5f / PictureCache::kSubpixelSteps;
        const float column = std::floor(x);
        const float baseline = std::round(start.y + glyph.origin.y * scale);
        const int step = static_cast<int>((x - column) * PictureCache::kSubpixelSteps);
        const auto [region, bounds] =
            pictures_->GetGlyph({glyph.face, glyph.index}, glyph.size * scale, step, outlineWidth * scale);
        if (bounds.IsEmpty()) continue;
        // A colour of the glyph's own applies to the letter but not to its rim.
        const Pixel ink = glyph.color && outlineWidth == 0 ? Ink(*glyph.color) : usualInk;
        batch_->Add(TexturedQuad(bounds.Moved({column, baseline}), region, ink), *region.texture,
                    state_.clip);
    }
}

}  // namespace engine
