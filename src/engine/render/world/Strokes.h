#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/Shader.h"
#include "engine/render/gl/VertexBuffer.h"
#include "engine/render/image/Bitmap.h"
#include "engine/render/world/StrokeStyle.h"
#include "engine/render/world/View.h"

namespace engine {

/// Draws lines through points of the world, smooth-edged and of even width on the screen, in one batch. A
/// software renderer pays for every triangle, so what is hidden, off screen or too short to see is left out
/// beforehand.
class Strokes {
public:
    Strokes();

    void Begin(const View& view, float scale);
    void Add(std::span<const Vec3> points, const StrokeStyle& style);
    void Flush();

private:
    struct Vertex {
        Vec2 position;
        /// Distance from the middle of the line, and half the widths of line and casing, in target pixels.
        Vec3 profile;
        Pixel color;
        Pixel casing;
    };
    struct Joint {
        Vec2 position;
        /// From 0 at the line's first point to 1 at its last.
        float along;
    };

    Vec3 LastSeen(Vec3 seen, Vec3 hidden) const;
    void Extend(Vec3 point, float along, const StrokeStyle& style);
    void EndRun(const StrokeStyle& style);

    gl::Shader shader_;
    gl::VertexBuffer buffer_;
    std::optional<View> view_;
    Rect screen_;
    float scale_ = 1;
    std::vector<Joint> run_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
