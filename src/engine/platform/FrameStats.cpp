/*
 * Gathers frame timings and logs a summary whenever a period has passed. Without a usable period
 * in the environment no object is made. The period is checked only as a frame is counted, so a
 * slow frame stretches it.
 */
#include "engine/platform/FrameStats.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kVariable = "AIRLINE_FRAME_STATS";

double Milliseconds(FrameStats::Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

}  // namespace

std::optional<FrameStats> FrameStats::FromEnvironment() {
    const char* value = std::getenv(kVariable);
    if (!value || *value == '\0') return std::nullopt;
    char* end = nullptr;
    const double seconds = std::strtod(value, &end);
    // Text left over after the number, as in "5s", is refused. The negated comparison also catches
    // NaN, which "seconds <= 0" would let through.
    if (*end != '\0' || !(seconds > 0)) {
        log::Warning("{} should be a number of seconds, not \"{}\"", kVariable, value);
        return std::nullopt;
    }
    return FrameStats(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

FrameStats::FrameStats(Clock::duration period) : period_(period), periodStart_(Clock::now()) {}

void FrameStats::Count(Clock::duration update, Clock::duration draw) {
    const Clock::time_point now = Clock::now();
    // The gap from one frame shown to the next is what the player sees; it includes the sleep between
    // frames, where the busy time does not.
    if (lastShown_ != Clock::time_point{}) longestGap_ = std::max(longestGap_, now - lastShown_);
    // Until the first frame this holds the clock's epoch, which stands for "none yet", so that
    // frame records no gap.
    lastShown_ = now;
    ++frames_;
    busy_ += update + draw;
    // The three maxima may come from different frames. Updates and draws of 10 + 2 ms and 3 + 8 ms
    // give 12 busy, 10 update and 8 draw.
    longestBusy_ = std::max(longestBusy_, update + draw);
    longestUpdate_ = std::max(longestUpdate_, update);
    longestDraw_ = std::max(longestDraw_, draw);
    if (now - periodStart_ >= period_) Report(now);
}

// Count has added a frame before it calls this, so dividing by frames_ is well defined.
void FrameStats::Report(Clock::time_point now) {
    const double seconds = std::chrono::duration<double>(now - periodStart_).count();
    log::Info(
        "frames: {} in {:.2f} s, {:.1f} per second; busy {:.1f} ms on average, {:.1f} ms at most (update "
        "{:.1f} ms, draw {:.1f} ms); longest gap {:.1f} ms",
        frames_, seconds, frames_ / seconds, Milliseconds(busy_) / frames_, Milliseconds(longestBusy_),
        Milliseconds(longestUpdate_), Milliseconds(longestDraw_), Milliseconds(longestGap_));
    // lastShown_ is kept, so the gap across the boundary counts in the new period.
    periodStart_ = now;
    frames_ = 0;
    busy_ = longestBusy_ = longestUpdate_ = longestDraw_ = longestGap_ = {};
}

}  // namespace engine
