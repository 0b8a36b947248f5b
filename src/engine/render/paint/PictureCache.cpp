/*
 * Rasterises glyphs and sprites on first request and afterwards returns the same region for the
 * same size. Glyphs and small sprites are packed into one atlas, which lets them share draw calls
 * with plain shapes. When the atlas has no room left, the queued quads are flushed, its entries
 * are forgotten and packing starts again from the top, so a region into it holds only until the
 * next request. Large sprites live in textures of their own and are dropped by age at the start of
 * a frame.
 */
#include "engine/render/paint/PictureCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int kAtlasSide = 2048;
constexpr int kLargestAtlasSprite = 160;
constexpr float kLargestGlyph = 1000;
constexpr std::size_t kLargePixelBudget = 24'000'000;
/// Glyph sizes and outlines are rounded to this share of a pixel, so that a zoom makes few new glyphs.
constexpr float kSizeStep = 0.5f;

/// A clear rim keeps filtering from picking up a neighbour.
Bitmap WithRim(const Bitmap& bitmap) {
    // One pixel on each side, so a 10 by 10 picture takes 12 by 12.
    Bitmap padded(bitmap.Width() + 2, bitmap.Height() + 2);
    for (int row = 0; row < bitmap.Height(); ++row) {
        const auto pixels =
            bitmap.Pixels().subspan(static_cast<std::size_t>(row) * bitmap.Width(), bitmap.Width());
        std::ranges::copy(pixels, &padded.At(1, row + 1));
    }
    return padded;
}

}  // namespace

PictureCache::PictureCache(std::function<void()> flush)
    : flush_(std::move(flush)), atlas_(kAtlasSide, kAtlasSide) {
    ClearAtlas();
}

void PictureCache::BeginFrame() {
    std::size_t pixels = 0;
    for (const auto& [key, picture] : largeSprites_) {
        pixels += static_cast<std::size_t>(picture.texture.Width()) * picture.texture.Height();
    }
    if (pixels > kLargePixelBudget) {
        // This runs before the frame number moves on, so pictures shown in the frame just ended
        // still match and stay, even when they alone exceed the budget.
        std::erase_if(largeSprites_, [this](const auto& entry) { return entry.second.lastFrame != frame_; });
    }
    ++frame_;
}

PictureCache::Region PictureCache::GetSprite(Sprite sprite, int width, int height) {
    // The longer side decides: 160 by 160 goes into the atlas, 161 by 10 gets its own texture.
    if (std::max(width, height) > kLargestAtlasSprite) return GetLargeSprite(sprite, width, height);
    const SpriteKey key{std::hash<Sprite>{}(sprite), width, height};
    if (const auto found = smallSprites_.find(key); found != smallSprites_.end()) return found->second;
    const Region region = AddToAtlas(sprite.Rasterize(width, height));
    // Stored only after the atlas has taken the picture, because adding it may clear this map.
    return smallSprites_[key] = region;
}

PictureCache::Region PictureCache::GetLargeSprite(Sprite sprite, int width, int height) {
    const SpriteKey key{std::hash<Sprite>{}(sprite), width, height};
    auto found = largeSprites_.find(key);
    if (found == largeSprites_.end()) {
        Bitmap bitmap = sprite.Rasterize(width, height);
        bitmap.Premultiply();
        found = largeSprites_.emplace(key, LargePicture{gl::Texture(bitmap)}).first;
    }
    found->second.lastFrame = frame_;
    // Bitmap rows run from the top down, so the bottom left corner has v = 1. Map nodes do not
    // move, so the texture's address holds until its entry is erased.
    return {&found->second.texture, {0, 1}, {1, 0}};
}

PictureCache::Glyph PictureCache::GetGlyph(fonts::GlyphId glyph, float size, int subpixelStep,
                                           float outline) {
    // A size of 12.3 becomes 25 steps and is drawn at 12.5 pixels. The cap keeps the count at
    // 2000, well within 16 bits.
    const auto sizeSteps = static_cast<std::uint16_t>(std::lround(std::min(size, kLargestGlyph) / kSizeStep));
    const auto outlineSteps = static_cast<std::uint8_t>(std::lround(outline / kSizeStep));
    const std::uint64_t key = std::uint64_t{glyph.face} << 48 | std::uint64_t{glyph.index} << 32 |
                              std::uint64_t{sizeSteps} << 16 | outlineSteps << 8 | subpixelStep;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    // A size that rounds to nothing yields empty bounds, which the caller skips.
    if (sizeSteps == 0) return {};

    const float shift = static_cast<float>(subpixelStep) / kSubpixelSteps;
    const auto [bitmap, left, top] =
        fonts::RasterizeGlyph(glyph, sizeSteps * kSizeStep, shift, outlineSteps * kSizeStep);
    const Vec2 extent(bitmap.Width(), bitmap.Height());
    // Bounds count upwards from the baseline: a top of 9 and a height of 12 put the bottom at -3.
    const Vec2 corner(left, top - bitmap.Height());
    const Glyph added{AddToAtlas(bitmap), Rect::FromSize(corner, extent)};
    return glyphs_[key] = added;
}

void PictureCache::ClearAtlas() {
    glyphs_.clear();
    smallSprites_.clear();
    cursor_ = {};
    rowHeight_ = 0;
    // The white spot has to be written anew each time, since later pictures overwrite the old one.
    // On an empty atlas it fits at once, so this call does not lead back here.
    const Region white = AddToAtlas(Bitmap(2, 2, {0xFF, 0xFF, 0xFF, 0xFF}));
    // The middle of the 2 by 2 spot lies a full pixel from its clear rim, so filtering finds only
    // white.
    const Vec2 middle = (white.uvBottomLeft + white.uvTopRight) / 2.0f;
    solid_ = {&atlas_, middle, middle};
}

PictureCache::Region PictureCache::AddToAtlas(const Bitmap& bitmap) {
    Bitmap padded = WithRim(bitmap);
    padded.Premultiply();
    // A picture too wide for the rest of the row opens a new one above which the tallest picture
    // so far sets the distance, and the new row's height counts from 0.
    if (cursor_.x + padded.Width() > kAtlasSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
    if (cursor_.y + padded.Height() > kAtlasSide) {
        // Flushing has to come before clearing, because queued quads still point at texels that
        // are about to be replaced.
        flush_();
        ClearAtlas();
    }
    atlas_.Write(cursor_.x, cursor_.y, padded);

    // The added 1 steps over the rim, so the region covers the picture alone.
    const Vec2 topLeft = Vec2(cursor_ + 1) / Vec2(kAtlasSide);
    const Vec2 size = Vec2(bitmap.Width(), bitmap.Height()) / Vec2(kAtlasSide);
    cursor_.x += padded.Width();
    rowHeight_ = std::max(rowHeight_, padded.Height());
    return {&atlas_, topLeft + Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
}

}  // namespace engine
