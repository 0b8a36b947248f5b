/*
 * Advances the frame clocks by a step that is limited first and scaled afterwards.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    scaled_ = real_ = 0;
    scale_ = 1;
    frameCount_ = 0;
}

void Time::Advance(float realSeconds) {
    // Negative lengths become 0. At scale 0.5, a 2 s stall adds 1/3 s real and 1/6 s scaled.
    unscaledDelta_ = std::clamp(realSeconds, 0.0f, kLongestFrame);
    delta_ = unscaledDelta_ * scale_;
    real_ += unscaledDelta_;
    scaled_ += delta_;
    ++frameCount_;
}

}  // namespace engine
