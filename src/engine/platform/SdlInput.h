#pragma once

#include "engine/math/Math.h"

union SDL_Event;

namespace engine {

class Input;

/// Turns SDL's events, whose y runs down in the window system's units, into those of Input.
class SdlInput {
public:
    SdlInput(Vec2 screenSize, float density) : screenSize_(screenSize), density_(density) {}

    void Post(const SDL_Event& event, Input& input) const;

private:
    Vec2 ToScreen(int x, int y) const;
    void PostMouseButton(const SDL_Event& event, Input& input) const;
    void PostFinger(const SDL_Event& event, Input& input) const;

    Vec2 screenSize_;
    float density_;
};

}  // namespace engine
