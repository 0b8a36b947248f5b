#pragma once

#include <cstdint>

namespace engine {

/// The clock of the frames, in seconds.
class Time {
public:
    /// No frame counts as longer than this, so a stall cannot make the game jump.
    static constexpr float kLongestFrame = 1.0f / 3;

    /// This frame's length times the time scale.
    static float Delta() { return delta_; }
    static float UnscaledDelta() { return unscaledDelta_; }

    /// The sums of those two since the engine started.
    static double Scaled() { return scaled_; }
    static double Real() { return real_; }

    static std::int64_t FrameCount() { return frameCount_; }

    /// 0 pauses the game. A change holds from the next frame.
    static float Scale() { return scale_; }
    static void SetScale(float scale) { scale_ = scale; }

private:
    friend class Engine;
    static void Reset();
    static void Advance(float realSeconds);

    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline float scale_ = 1;
    static inline double scaled_ = 0;
    static inline double real_ = 0;
    static inline std::int64_t frameCount_ = 0;
};

}  // namespace engine
