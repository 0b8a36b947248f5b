#pragma once

#include "engine/render/gl/Name.h"

namespace engine {
class Bitmap;
struct GrayMap;
}  // namespace engine

namespace engine::gl {

struct Sampling {
    bool smooth = true;
    bool mipmaps = false;
    /// Wraps around from right to left, as a map of the world does.
    bool repeatX = false;
};

/// An RGBA picture on the graphics card. A bitmap's top row lies at v = 0.
class Texture {
public:
    /// Its content is undefined until it is written or drawn to.
    Texture(int width, int height, Sampling sampling = {});
    explicit Texture(const Bitmap& bitmap, Sampling sampling = {});
    /// Has a red channel only.
    explicit Texture(const GrayMap& map, Sampling sampling = {});

    /// Replaces a region. Mipmaps are not rebuilt.
    void Write(int x, int row, const Bitmap& bitmap);
    void Bind(int unit = 0) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    unsigned Id() const { return texture_.Id(); }

private:
    Name texture_;
    int width_;
    int height_;
};

}  // namespace engine::gl
