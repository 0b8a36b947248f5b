#pragma once

#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexBuffer.h"
#include "engine/render/world/Drawable.h"
#include "globe/earth/EarthMaps.h"

namespace airline {

/// Paints the ground, the sky, the stars and the borders over the whole target. Seen orthographically the
/// earth is an exact disc, so it needs no mesh: each pixel works out its own latitude and longitude.
class EarthPainter {
public:
    explicit EarthPainter(EarthMaps maps);

    void Paint(const engine::WorldCanvas& canvas, engine::Vec3 light, float nightShade);

private:
    /// The earth's outline in screen pixels.
    struct Disc {
        engine::Vec2 center;
        float radius;
    };

    void PaintRing(const engine::gl::Shader& shader, const engine::WorldCanvas& canvas, Disc disc,
                   float inner, float outer);
    void PaintBorders(const engine::WorldCanvas& canvas, Disc disc) const;
    static void PaintStars(const engine::WorldCanvas& canvas, Disc disc);

    engine::gl::Shader ground_;
    engine::gl::Shader sky_;
    engine::gl::VertexBuffer ring_;
    engine::gl::Texture surface_;
    engine::gl::Texture coast_;
    std::vector<EarthMaps::Border> farBorders_;
    std::vector<EarthMaps::Border> nearBorders_;
};

}  // namespace airline
