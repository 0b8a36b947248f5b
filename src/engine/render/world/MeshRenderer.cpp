/*
 * Draws a mesh from its own vertex buffer and texture, with a shader shared by all mesh renderers.
 * Draw creates the card's resources on first use, and Refresh then uploads again when the mesh or
 * bitmap pointer has changed, so edits made in place go unnoticed. Depth state is switched on
 * around the draw call and put back afterwards.
 */
#include "engine/render/world/MeshRenderer.h"

#include "engine/render/gl/Blending.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Shared.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexBuffer.h"
#include "engine/render/image/Bitmap.h"

namespace engine {
namespace {

// Taking the absolute value shades back faces like front ones. With shading 0.4 and a dot product
// of 0.5, the colour is multiplied by 0.8. A mesh without normals has a dot product of 0 and
// darkens by the full amount.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uvIn;
layout(location = 3) in vec4 colorIn;
uniform mat4 toClip;
uniform vec3 toCamera;
uniform vec4 tint;
uniform float shading;
out vec2 uv;
out vec4 color;
void main() {
    uv = vec2(uvIn.x, 1.0 - uvIn.y);
    color = colorIn * tint;
    color.rgb *= 1.0 - shading * (1.0 - abs(dot(normal, toCamera)));
    gl_Position = toClip * vec4(position, 1.0);
})";

// The hatching follows window pixels, so it stays still on screen while the mesh turns. It repeats
// every 14 pixels along x, half of that lit, and at strength 1 mixes in 40% white. Alpha is
// multiplied in last, after the mixing.
constexpr std::string_view kFragmentShader = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D picture;
uniform float stripes;
out vec4 result;
void main() {
    vec4 surface = texture(picture, uv) * color;
    float stripe = stripes * step(0.5, fract((gl_FragCoord.x + gl_FragCoord.y) / 14.0));
    surface = mix(surface, vec4(1.0), 0.4 * stripe);
    result = vec4(surface.rgb * surface.a, surface.a);
})";

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec4 color;
};

/// What all meshes share on the card.
struct MeshShading {
    gl::Shader shader{kVertexShader, kFragmentShader};
    // Bound when a material has no texture; white leaves the other colours unchanged, so one
    // shader serves both cases.
    gl::Texture plain{Bitmap(1, 1, Pixel::From(kWhite))};
};

// Fills in for lists the mesh leaves empty: zero normals and uv, and white, which does not alter
// the tint.
std::vector<Vertex> Interleave(const Mesh& mesh) {
    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const auto valueOr = [i](const auto& list, auto none) { return i < list.size() ? list[i] : none; };
        vertices.push_back({mesh.vertices[i], valueOr(mesh.normals, Vec3(0)), valueOr(mesh.uv, Vec2(0)),
                            valueOr(mesh.colors, kWhite).ToVec4()});
    }
    return vertices;
}

}  // namespace

struct MeshRenderer::OnCard {
    gl::VertexBuffer buffer{sizeof(Vertex),
                            {{3, offsetof(Vertex, position)},
                             {3, offsetof(Vertex, normal)},
                             {2, offsetof(Vertex, uv)},
                             {4, offsetof(Vertex, color)}}};
    std::optional<gl::Texture> texture;
    // Holding the uploaded mesh keeps its address from being reused, so a new mesh cannot be
    // mistaken for the old one.
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Bitmap> bitmap;
    std::shared_ptr<MeshShading> shared = gl::Shared<MeshShading>();

    void Refresh(const MeshRenderer& source) {
        // `exchange` stores the new pointer and returns the old one for the comparison. The mesh
        // is not null here, because Draw returns early without one.
        if (std::exchange(mesh, source.mesh) != source.mesh) {
            buffer.SetVertices(Interleave(*mesh));
            buffer.SetIndices(mesh->triangles);
        }
        if (std::exchange(bitmap, source.material.mainTexture) != source.material.mainTexture) {
            // Dropped first, so that clearing the material's texture falls back to the plain one.
            texture.reset();
            if (bitmap) texture.emplace(*bitmap, gl::Sampling{.mipmaps = true, .repeatX = true});
        }
    }
};

MeshRenderer::MeshRenderer() = default;
// Needs the complete OnCard, so it cannot be defaulted in the header.
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::Draw(const WorldCanvas& canvas) {
    if (!mesh || mesh->triangles.empty()) return;
    if (!onCard_) onCard_ = std::make_unique<OnCard>();
    onCard_->Refresh(*this);

    const MeshShading& shared = *onCard_->shared;
    (onCard_->texture ? *onCard_->texture : shared.plain).Bind();
    shared.shader.Use();
    shared.shader.Set("toClip", canvas.view.ClipMatrix() * GetTransform().WorldMatrix());
    // Normals stay in the object's space, so the view's axis is rotated into it instead. One
    // direction serves the whole mesh.
    shared.shader.Set("toCamera", glm::inverse(GetTransform().Rotation()) * canvas.view.Axes()[2]);
    shared.shader.Set("tint", material.color);
    shared.shader.Set("shading", material.shading);
    shared.shader.Set("stripes", material.stripes);

    glEnable(GL_DEPTH_TEST);
    // A translucent mesh is still hidden by nearer depth but writes none, so it does not hide what
    // is drawn after it.
    glDepthMask(material.color.a >= 1);
    {
        const gl::Blending blending;
        onCard_->buffer.Draw();
    }
    // Depth writes must come back on, since a masked depth buffer also ignores glClear.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace engine
