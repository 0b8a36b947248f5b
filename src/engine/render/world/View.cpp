/*
 * Converts between the world and pixels for one camera pose. The constructor reduces the lens to a
 * focal length, from which projection, rays and the clip matrix take their scale. Visibility and
 * marker fading are worked out from the sight line and the occluding ball, without a depth buffer.
 */
#include "engine/render/world/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {
namespace {

constexpr Vec2 kScreenInPoints{1280, 720};

/// How squarely the ground faces the camera, as a cosine, where markers start to fade and where they have
/// gone.
constexpr float kMarkersFade = 0.25f;
constexpr float kMarkersGone = 0.05f;

float HalfHeight(const Lens& lens) {
    return lens.orthographic ? lens.orthographicSize : std::tan(glm::radians(lens.fieldOfView / 2));
}

}  // namespace

// The focal length is in pixels per world unit, in perspective at depth 1. A screen 720 high with
// an orthographic size of 5 gives 360 / 5 = 72.
View::View(const Lens& lens, Vec3 position, Quat rotation, Vec2 screenSize)
    : lens_(lens),
      position_(position),
      axes_(glm::mat3_cast(rotation)),
      screenSize_(screenSize),
      focalLength_(screenSize.y / 2 / HalfHeight(lens)) {}

float View::PixelsPerPoint() const {
    return std::min(screenSize_.x / kScreenInPoints.x, screenSize_.y / kScreenInPoints.y);
}

// Multiplying from the left applies the transposed axes, which for a rotation is the inverse.
// Perspective divides by the depth, so ask Sees first: it rejects points nearer than the near
// plane.
Vec3 View::Project(Vec3 point) const {
    const Vec3 local = (point - position_) * axes_;
    return {screenSize_ / 2.0f + Vec2(local) * PixelsPerUnit(local.z), local.z};
}

Ray View::RayThrough(Vec2 screenPosition) const {
    const Vec2 offset = (screenPosition - screenSize_ / 2.0f) / focalLength_;
    if (!lens_.orthographic) return {position_, glm::normalize(axes_ * Vec3(offset, 1))};
    return {position_ + axes_ * Vec3(offset, 0), axes_[2], PixelsPerPoint() / focalLength_};
}

Mat4 View::ClipMatrix() const {
    const Vec2 half = screenSize_ / 2.0f / focalLength_;
    const Mat4 projection =
        lens_.orthographic
            ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens_.nearClipPlane, lens_.farClipPlane)
            : glm::perspectiveLH_NO(glm::radians(lens_.fieldOfView), half.x / half.y, lens_.nearClipPlane,
                                    lens_.farClipPlane);
    return projection * glm::translate(Mat4(glm::transpose(axes_)), -position_);
}

bool View::Sees(Vec3 point) const {
    const float depth = glm::dot(point - position_, axes_[2]);
    // NOLINTNEXTLINE(readability-simplify-boolean-expr): the turned comparisons would let a NaN point through
    if (!(depth >= lens_.nearClipPlane && depth <= lens_.farClipPlane)) return false;
    if (!lens_.occluder) return true;

    const Vec3 offset = point - lens_.occluder->center;
    // How far the point lies past the ball's centre along the sight line. Points on the near half
    // are never hidden. For the others, Pythagoras gives the squared distance between sight line
    // and centre: with radius 1, a point 2 beyond and 0.5 aside leaves 4.25 - 4 = 0.25, which is
    // below 1, so it is hidden.
    const float beyond = glm::dot(offset, SightTo(point));
    return beyond <= 0 ||
           glm::dot(offset, offset) - beyond * beyond >= lens_.occluder->radius * lens_.occluder->radius;
}

float View::MarkerOpacity(Vec3 point) const {
    if (!lens_.occluder) return 1;
    // 1 where the surface faces the camera squarely and 0 where the sight line grazes it. A value
    // of 0.15, midway between the limits, gives an opacity of one half.
    const float facing = -glm::dot(Normalized(point - lens_.occluder->center), SightTo(point));
    return glm::smoothstep(kMarkersGone, kMarkersFade, facing);
}

}  // namespace engine
