#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// Sums up how long the main loop's frames take and logs it once a period, as "frames: ..." lines. The main
/// thread uses it. It is on only when AIRLINE_FRAME_STATS gives the period in seconds, since measuring is
/// for whoever tunes the game.
class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    /// Off, unless the environment asks for it.
    static std::optional<FrameStats> FromEnvironment();
    explicit FrameStats(Clock::duration period);

    /// The parts of a frame that has just been shown, measured by the main loop: updates (several behind an
    /// opaque overlay), then drawing and presenting.
    void Count(Clock::duration update, Clock::duration draw);

private:
    void Report(Clock::time_point now);

    Clock::duration period_;
    Clock::time_point periodStart_;
    Clock::time_point lastShown_;
    int frames_ = 0;
    Clock::duration busy_{};
    Clock::duration longestBusy_{};
    Clock::duration longestUpdate_{};
    Clock::duration longestDraw_{};
    Clock::duration longestGap_{};
};

}  // namespace engine
