#pragma once

#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// While it lives, what is drawn is blended over the target by its premultiplied alpha.
class Blending {
public:
    Blending() {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    ~Blending() { glDisable(GL_BLEND); }
    Blending(const Blending&) = delete;
    Blending& operator=(const Blending&) = delete;
};

}  // namespace engine::gl
