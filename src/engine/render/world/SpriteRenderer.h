#pragma once

#include "engine/math/Color.h"
#include "engine/render/image/Sprite.h"
#include "engine/render/world/Drawable.h"

namespace engine {

/// A picture that stands at its object's position, faces the screen and keeps its size at every zoom.
class SpriteRenderer : public Drawable {
public:
    Sprite sprite;
    Color color = kWhite;
    /// In points. The object's local x scale multiplies the size.
    Vec2 size{16};
    Vec2 offset{0};
    /// When set, the picture's top points where this object's forward direction does on the screen.
    Handle<Object> heading;

    void Draw(const WorldCanvas& canvas) override;
};

}  // namespace engine
