#pragma once

#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/gl/Texture.h"
#include "engine/render/image/Sprite.h"
#include "engine/render/text/Fonts.h"

namespace engine {

/// Keeps glyphs and sprites on the graphics card at the very size they are shown in. Small ones share an
/// atlas, which starts afresh when it is full; large ones have a texture each.
class PictureCache {
public:
    /// How many places between two pixels a glyph can start at.
    static constexpr int kSubpixelSteps = 3;

    struct Region {
        const gl::Texture* texture = nullptr;
        Vec2 uvBottomLeft{};
        Vec2 uvTopRight{};
    };
    struct Glyph {
        Region region;
        /// In pixels from the pen; empty for a space.
        Rect bounds;
    };

    /// `flush` has to draw everything that still refers to a region.
    explicit PictureCache(std::function<void()> flush);

    /// Lets go of large pictures that the last frame did not show, once they take too much room.
    void BeginFrame();

    /// A white spot in the atlas, for shapes that have no picture.
    const Region& Solid() const { return solid_; }
    Region GetSprite(Sprite sprite, int width, int height);
    Glyph GetGlyph(fonts::GlyphId glyph, float size, int subpixelStep, float outline);

private:
    using SpriteKey = std::tuple<std::size_t, int, int>;
    struct LargePicture {
        gl::Texture texture;
        int lastFrame = 0;
    };

    void ClearAtlas();
    Region AddToAtlas(const Bitmap& bitmap);
    Region GetLargeSprite(Sprite sprite, int width, int height);

    std::function<void()> flush_;
    gl::Texture atlas_;
    /// The atlas fills row by row, each row as high as its tallest picture.
    glm::ivec2 cursor_{};
    int rowHeight_ = 0;
    Region solid_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::map<SpriteKey, Region> smallSprites_;
    std::map<SpriteKey, LargePicture> largeSprites_;
    int frame_ = 0;
};

}  // namespace engine
