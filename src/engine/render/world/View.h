#pragma once

#include <limits>
#include <optional>

#include "engine/math/Ray.h"

namespace engine {

/// How a camera turns the world into a picture.
struct Lens {
    bool orthographic = true;
    /// Half the height of what an orthographic camera sees.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// A solid ball, such as a planet. It hides the lines, sprites and decals behind it, which spares them a
    /// depth buffer and lets a flat marker stand on its surface without being cut in half.
    std::optional<Sphere> occluder;
    /// The orthographic size beyond which sprites and other markers shrink, so that they do not bury the
    /// view.
    float markersShrinkFrom = std::numeric_limits<float>::infinity();

    bool operator==(const Lens&) const = default;
};

/// What a camera sees at one moment. Screen positions are pixels, y up. Widths and sizes that should look the
/// same at every zoom and resolution are given in points: the pixels of a 1280x720 screen.
class View {
public:
    View(const Lens& lens, Vec3 position, Quat rotation, Vec2 screenSize);

    const Lens& GetLens() const { return lens_; }
    Vec3 Position() const { return position_; }
    /// Its columns are the camera's right, up and forward directions.
    const glm::mat3& Axes() const { return axes_; }
    Vec2 ScreenSize() const { return screenSize_; }
    float PixelsPerPoint() const;
    /// What the size of a marker is multiplied by.
    float MarkerScale() const {
        return std::min(std::sqrt(lens_.markersShrinkFrom / lens_.orthographicSize), 1.0f);
    }
    /// At a distance in front of the camera, which matters only in perspective.
    float PixelsPerUnit(float depth) const {
        return lens_.orthographic ? focalLength_ : focalLength_ / depth;
    }

    /// The screen position in x and y, and in z the distance in front of the camera.
    Vec3 Project(Vec3 point) const;
    Ray RayThrough(Vec2 screenPosition) const;
    /// From the world to OpenGL's clip space.
    Mat4 ClipMatrix() const;

    /// Whether a point lies between the clip planes and is not behind the occluder. It may be off screen.
    bool Sees(Vec3 point) const;
    /// From 1 down to 0 at the occluder's edge, where the markers that stand on it would pile up.
    float MarkerOpacity(Vec3 point) const;
    /// The direction in which the camera looks at a point.
    Vec3 SightTo(Vec3 point) const { return lens_.orthographic ? axes_[2] : Normalized(point - position_); }

    bool operator==(const View&) const = default;

private:
    Lens lens_;
    Vec3 position_;
    glm::mat3 axes_;
    Vec2 screenSize_;
    float focalLength_;
};

}  // namespace engine
