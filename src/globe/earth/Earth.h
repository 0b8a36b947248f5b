#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/world/Drawable.h"

namespace engine {
class Bitmap;
class Camera;
}  // namespace engine

namespace airline {

/// The planet at the origin, with its air and the stars behind it, as an orthographic camera sees it. It
/// fills the whole screen, and is painted anew only when the view has changed.
class Earth : public engine::Drawable {
public:
    static constexpr float kRadius = 20;

    /// How dark the side away from the light gets, from 0 to 1.
    float nightShade = 0.7f;
    /// Towards the light, which is fixed to the screen: x right, y up, z to the viewer.
    engine::Vec3 light{-0.25f, 0.5f, 0.83f};

    /// Starts reading the maps in the background, so that the first picture need not wait for them.
    static void Preload();

    /// Sea and land by latitude and longitude. The sea has the colour kOcean.
    static std::shared_ptr<const engine::Bitmap> LoadOceanTexture();
    static constexpr engine::Color kOcean{0, 0, 1, 1};

    /// Adds the camera that suits it, looking along the object's forward direction.
    static engine::Camera& AddCamera(engine::Object& object, float orthographicSize);

    void Draw(const engine::WorldCanvas& canvas) override;
};

}  // namespace airline
