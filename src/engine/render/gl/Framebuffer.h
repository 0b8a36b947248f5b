#pragma once

#include <functional>

#include "engine/render/gl/Texture.h"

namespace engine::gl {

/// A texture, with a depth buffer, to draw into in place of the window.
class Framebuffer {
public:
    /// Throws std::runtime_error when the card cannot make one of this size.
    Framebuffer(int width, int height, Sampling sampling = {});

    /// Runs `draw` with this as the target and the viewport, then puts the former ones back.
    void DrawInto(const std::function<void()>& draw) const;
    /// Replaces the bound target's pixels with what has been drawn here.
    void CopyToTarget() const;
    /// What has been drawn, the right way up.
    Bitmap Read() const;

private:
    Texture color_;
    Name depth_;
    Name framebuffer_;
};

}  // namespace engine::gl
