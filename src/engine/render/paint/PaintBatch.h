#pragma once

#include <array>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexBuffer.h"
#include "engine/render/image/Bitmap.h"

namespace engine {

/// One shader draws everything as a textured box with round corners, so that shapes, pictures and letters
/// can follow each other in one draw call. Lengths are target pixels and colours are premultiplied.
struct PaintVertex {
    /// Puts an edge too far away to show.
    static constexpr float kFar = 1e4f;
    /// Edges that do not follow the pixel grid need more than one pixel to look smooth.
    static constexpr float kCurveSoftness = 1.4f;

    Vec2 position{};
    Vec2 uv{};
    /// The position from the centre of the box, along the box's own axes.
    Vec2 local{};
    Vec2 halfSize{kFar, kFar};
    float radius = 0;
    float borderWidth = -kFar;
    /// The width over which the edge fades.
    float softness = 1;
    Pixel fill;
    Pixel border;
};

/// Its corners in order around it.
using PaintQuad = std::array<PaintVertex, 4>;

/// Collects quads and draws them with as few changes of state as their order allows.
class PaintBatch {
public:
    PaintBatch();

    void SetTargetSize(Vec2 size) { targetSize_ = size; }
    /// The texture must live until the next Flush.
    void Add(const PaintQuad& quad, const gl::Texture& texture, const Rect& clip);
    /// Uses only positions and fills. On a software renderer that is several times cheaper for each pixel,
    /// which pays for the extra draw calls once the quad is large.
    void AddPlain(const PaintQuad& quad, const Rect& clip);
    void Flush();

private:
    struct Mode {
        /// None for plain quads.
        const gl::Texture* texture = nullptr;
        bool opaque = false;
        Rect clip;

        bool operator==(const Mode&) const = default;
    };
    struct Run {
        Mode mode;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    void Append(const PaintQuad& quad, const Mode& mode);
    void ProvideIndices();
    void Apply(const Mode& mode) const;

    gl::Shader shapeShader_;
    gl::Shader plainShader_;
    gl::VertexBuffer buffer_;
    std::size_t indexedQuads_ = 0;
    Vec2 targetSize_{};
    std::vector<PaintQuad> quads_;
    std::vector<Run> runs_;
};

}  // namespace engine
