/*
 * Gathers quads and draws them in the order they were added. Append joins neighbours that share a
 * texture, blending and clip into a run; Flush uploads all the vertices at once, makes one draw
 * call for each run and empties the batch. Textures are kept as pointers, so they have to live
 * until Flush.
 */
#include "engine/render/paint/PaintBatch.h"

#include <algorithm>
#include <bit>

#include "engine/render/gl/Gl.h"

namespace engine {
namespace {

constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// Maps positions in target pixels to -1 to 1: at a target width of 800, x = 200 becomes -0.5. The
// flat outputs take their value from one corner of a triangle, so all corners of a quad should
// carry the same ones.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aCoordinates;
layout(location = 2) in vec2 aHalfSize;
layout(location = 3) in vec3 aEdge;
layout(location = 4) in vec4 aFill;
layout(location = 5) in vec4 aBorder;
uniform vec2 uTargetSize;
out vec4 vCoordinates;
out vec4 vFill;
flat out vec2 vCore;
flat out vec3 vEdge;
flat out vec4 vBorder;

void main() {
    vCoordinates = aCoordinates;
    vFill = aFill;
    vCore = aHalfSize - aEdge.x;
    vEdge = vec3(aEdge.xy, 1.0 / aEdge.z);
    vBorder = aBorder;
    gl_Position = vec4(aPosition / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Measures the distance to a rounded rectangle, negative inside. With a half size of 50x20 and a
// radius of 8 the core is 42x12; the point (50, 0) gives a corner of (8, -12) and a distance of 8
// - 8 = 0, so half coverage. Fading scales all four channels, as premultiplied colours need.
constexpr std::string_view kShapeShader = R"(
uniform sampler2D uTexture;
in vec4 vCoordinates;
in vec4 vFill;
flat in vec2 vCore;
flat in vec3 vEdge;
flat in vec4 vBorder;
out vec4 color;

void main() {
    vec2 corner = abs(vCoordinates.zw) - vCore;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vEdge.x;
    float pastBorder = clamp(0.5 - outside - vEdge.y, 0.0, 1.0);
    vec4 fill = vFill * texture(uTexture, vCoordinates.xy);
    color = mix(vBorder, fill, pastBorder) * smoothstep(0.0, 1.0, 0.5 - outside * vEdge.z);
})";

constexpr std::string_view kPlainShader = R"(
in vec4 vFill;
out vec4 color;

void main() {
    color = vFill;
})";

}  // namespace

PaintBatch::PaintBatch()
    : shapeShader_(kVertexShader, kShapeShader),
      plainShader_(kVertexShader, kPlainShader),
      buffer_(sizeof(PaintVertex), {{2, offsetof(PaintVertex, position)},
                                    {4, offsetof(PaintVertex, uv)},
                                    {2, offsetof(PaintVertex, halfSize)},
                                    {3, offsetof(PaintVertex, radius)},
                                    {4, offsetof(PaintVertex, fill), gl::Attribute::Type::Byte},
                                    {4, offsetof(PaintVertex, border), gl::Attribute::Type::Byte}}) {}

void PaintBatch::Add(const PaintQuad& quad, const gl::Texture& texture, const Rect& clip) {
    Append(quad, {&texture, false, clip});
}

void PaintBatch::AddPlain(const PaintQuad& quad, const Rect& clip) {
    // One translucent corner is enough to need blending, as alpha is interpolated across the quad.
    const bool opaque =
        std::ranges::all_of(quad, [](const PaintVertex& corner) { return corner.fill.a == 0xFF; });
    Append(quad, {nullptr, opaque, clip});
}

void PaintBatch::Append(const PaintQuad& quad, const Mode& mode) {
    // Looks only at the last run, since joining earlier ones would change what covers what: modes
    // A, B, A make three runs.
    if (runs_.empty() || runs_.back().mode != mode) runs_.push_back({mode, quads_.size()});
    ++runs_.back().quadCount;
    quads_.push_back(quad);
}

void PaintBatch::Flush() {
    if (quads_.empty()) return;
    ProvideIndices();
    buffer_.SetVertices(quads_);
    // Uniforms belong to a program and keep their values, so both get the size before the runs
    // switch between them.
    for (const gl::Shader* shader : {&plainShader_, &shapeShader_}) {
        shader->Use();
        shader->Set("uTargetSize", targetSize_);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (const Run& run : runs_) {
        Apply(run.mode);
        buffer_.Draw(run.firstQuad * kQuadIndices.size(), run.quadCount * kQuadIndices.size());
    }

    // Depth testing and face culling stay off after this.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    quads_.clear();
    runs_.clear();
}

void PaintBatch::ProvideIndices() {
    if (quads_.size() <= indexedQuads_) return;
    // Indices depend only on the number of quads, so they are rebuilt only on growth. 5 quads
    // round up to 8, and quad 1 gets 4, 5, 6, 4, 6, 7.
    indexedQuads_ = std::bit_ceil(quads_.size());
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < indexedQuads_; ++quad) {
        for (const std::uint32_t corner : kQuadIndices) indices.push_back(quad * 4 + corner);
    }
    buffer_.SetIndices(indices);
}

void PaintBatch::Apply(const Mode& mode) const {
    (mode.texture ? shapeShader_ : plainShader_).Use();
    if (mode.texture) mode.texture->Bind();
    (mode.opaque ? glDisable : glEnable)(GL_BLEND);
    const glm::ivec4 clip(mode.clip.min, mode.clip.Size());
    glScissor(clip[0], clip[1], clip[2], clip[3]);
}

}  // namespace engine
