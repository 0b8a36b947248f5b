/*
 * Draws a round picture as a disc of triangles bent over the view's occluder ball. Draw first
 * rejects empty sizes and ground out of reach, then builds a Wrap, which turns points of the unit
 * disc into places on the ball for both the surface and the rim. Shader, vertex buffer and
 * textures come from a shared DecalShading, so a decal must refill the buffer right before it
 * draws.
 */
#include "engine/render/world/Decal.h"

#include "engine/render/gl/Blending.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Shared.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexBuffer.h"
#include "engine/render/image/Bitmap.h"
#include "engine/render/world/Mesh.h"
#include "engine/render/world/Strokes.h"

namespace engine {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in float facingIn;
uniform mat4 toClip;
out vec2 uv;
out float facing;
void main() {
    uv = uvIn;
    facing = facingIn;
    gl_Position = toClip * vec4(position, 1.0);
})";

// The picture is premultiplied, so the fade scales all four channels alike. Ground fades out as it
// turns edge-on: a facing of 0.125 or more is opaque, 0.0625 is half, and 0 or less is gone.
constexpr std::string_view kFragmentShader = R"(
in vec2 uv;
in float facing;
uniform sampler2D picture;
uniform vec4 tint;
out vec4 result;
void main() {
    result = texture(picture, uv) * vec4(tint.rgb, 1.0) * (tint.a * clamp(facing * 8.0, 0.0, 1.0));
})";

constexpr int kPictureSize = 512;
constexpr std::uint32_t kSectors = 64;
// Finer than the disc: steps of 1.4 degrees instead of 5.6 keep the rim's straight pieces close to
// the curved ground.
constexpr std::uint32_t kRimSectors = 256;
/// The ground that one ring of triangles may span, in radians.
constexpr float kRingAngle = 0.15f;

struct Vertex {
    Vec3 position;
    Vec2 uv;
    float facing;
};

struct DecalShading {
    gl::Shader shader{kVertexShader, kFragmentShader};
    gl::VertexBuffer buffer{
        sizeof(Vertex),
        {{3, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)}, {1, offsetof(Vertex, facing)}}};
    std::unordered_map<Sprite, gl::Texture> textures;

    // Rasterizes a picture on first use and keeps it by sprite. Premultiplying comes before the
    // upload so that mipmaps do not blend in the colour of transparent pixels. No picture gives
    // one white pixel, which the tint then colours.
    const gl::Texture& TextureOf(Sprite picture) {
        if (!textures.contains(picture)) {
            Bitmap bitmap =
                picture ? picture.Rasterize(kPictureSize, kPictureSize) : Bitmap(1, 1, Pixel::From(kWhite));
            bitmap.Premultiply();
            textures.try_emplace(picture, bitmap, gl::Sampling{.mipmaps = true});
        }
        return textures.at(picture);
    }
};

/// Maps the unit disc onto a ball, keeping distances and bearings from its middle true.
struct Wrap {
    Sphere ball;
    /// Right, up, and down into the ball.
    glm::mat3 axes;
    Vec2 halfAngles;

    // The distance from the middle becomes an angle from the vertical, so lengths along the ground
    // stay true. With half angles of π/2, (1, 0) lands a quarter turn away, along the right axis.
    // The lower bound avoids 0 / 0 at the middle, where the normal points straight up.
    Vec3 Normal(Vec2 point) const {
        const Vec2 angles = point * halfAngles;
        const float angle = std::max(glm::length(angles), 1e-6f);
        return axes * Vec3(angles * (std::sin(angle) / angle), -std::cos(angle));
    }
    Vec3 Ground(Vec3 normal) const { return ball.center + normal * ball.radius; }
};

Vec2 OnCircle(std::uint32_t sector, std::uint32_t sectors) {
    const float angle = glm::two_pi<float>() * static_cast<float>(sector) / static_cast<float>(sectors);
    return {std::cos(angle), std::sin(angle)};
}

void FillDisc(gl::VertexBuffer& buffer, const Wrap& wrap, const View& view, bool mirrored) {
    // A half angle of 0.5 gives 3 + 2 = 5 rings, so a wider disc gets more of them and still
    // follows the curve.
    const auto rings =
        static_cast<std::uint32_t>(std::max(wrap.halfAngles.x, wrap.halfAngles.y) / kRingAngle) + 2;
    std::vector<Vertex> vertices;
    for (std::uint32_t ring = 0; ring <= rings; ++ring) {
        // The last sector repeats the first, which lets the grid close without special indices.
        // Ring 0 puts all its vertices at the middle.
        for (std::uint32_t sector = 0; sector <= kSectors; ++sector) {
            const Vec2 point =
                OnCircle(sector, kSectors) * static_cast<float>(ring) / static_cast<float>(rings);
            const Vec3 normal = wrap.Normal(point);
            const Vec3 ground = wrap.Ground(normal);
            const Vec2 uv = point * Vec2(mirrored ? -0.5f : 0.5f, -0.5f) + 0.5f;
            vertices.push_back({ground, uv, -glm::dot(normal, view.SightTo(ground))});
        }
    }
    Mesh grid;
    grid.AddGridTriangles(rings + 1, kSectors + 1);
    buffer.SetVertices(vertices);
    buffer.SetIndices(grid.triangles);
}

void AddRim(Strokes& strokes, const Wrap& wrap, const DecalMaterial& material) {
    std::vector<Vec3> rim;
    for (std::uint32_t sector = 0; sector <= kRimSectors; ++sector) {
        rim.push_back(wrap.Ground(wrap.Normal(OnCircle(sector, kRimSectors))));
    }
    strokes.Add(rim,
                {.startColor = material.rimColor, .endColor = material.rimColor, .width = material.rimWidth});
}

}  // namespace

struct Decal::OnCard {
    std::shared_ptr<DecalShading> shared = gl::Shared<DecalShading>();
};

Decal::Decal() = default;
// Defined here because destroying the unique_ptr needs the complete OnCard.
Decal::~Decal() = default;

void Decal::Draw(const WorldCanvas& canvas) {
    const auto& ball = canvas.view.GetLens().occluder;
    // NOLINTNEXTLINE(readability-simplify-boolean-expr): the turned comparisons would let a NaN size through
    if (!ball || !(size.x > 0 && size.y > 0)) return;
    const Vec3 down = ball->center - GetTransform().Position();
    // The distance to the ground counts both above and below it. Written as a negation so that NaN
    // also returns.
    if (!(std::abs(glm::length(down) - ball->radius) <= size.z)) return;
    // A length along the ground divided by the radius is an angle: width 2 on a ball of radius 10
    // reaches 0.1 radians to each side. The cap at π stops the disc at the far side, before it
    // would overlap itself.
    const Wrap wrap{*ball, glm::mat3_cast(LookRotation(down, GetTransform().Up())),
                    glm::min(Vec2(size) / (2 * ball->radius), glm::pi<float>())};

    if (!onCard_) onCard_ = std::make_unique<OnCard>();
    DecalShading& shared = *onCard_->shared;
    FillDisc(shared.buffer, wrap, canvas.view, material.mirrored);
    shared.TextureOf(material.picture).Bind();
    shared.shader.Use();
    shared.shader.Set("toClip", canvas.view.ClipMatrix());
    shared.shader.Set("tint", material.color);
    const gl::Blending blending;
    shared.buffer.Draw();
    // The rim joins the canvas's strokes and is drawn when they are flushed, not here.
    if (material.rimWidth > 0) AddRim(canvas.strokes, wrap, material);
}

}  // namespace engine
