#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/image/Sprite.h"
#include "engine/render/world/Drawable.h"

namespace engine {

struct DecalMaterial {
    /// Only the circle inside its square shows. Without a picture the decal is a plain disc.
    Sprite picture;
    bool mirrored = false;
    Color color = kWhite;
    /// A sharp line around the edge, in points.
    Color rimColor = kClear;
    float rimWidth = 0;
};

/// A round picture laid on the camera's occluder, beneath its object and turning with it. It is wrapped over
/// the ball rather than projected, so sizes are lengths along the ground and it may cover more than a
/// hemisphere.
class Decal : public Drawable {
public:
    Decal();
    ~Decal() override;

    DecalMaterial material;
    /// Width, height, and how far from its object the ground may lie.
    Vec3 size{1};

    void Draw(const WorldCanvas& canvas) override;

private:
    struct OnCard;
    std::unique_ptr<OnCard> onCard_;
};

}  // namespace engine
