/*
 * Frame times are fed in by hand and the report is read back from the captured log; the
 * environment variable that turns reporting on is tried with good and bad values.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/FrameStats.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

TEST(FrameStats, ReportsEachPeriodOnItsOwn) {
    const log::Capture log;
    // With no period every frame is reported alone, so the second report shows what was reset.
    FrameStats stats(FrameStats::Clock::duration::zero());
    stats.Count(12ms, 30ms);
    stats.Count(1ms, 2ms);
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_THAT(lines[0], HasSubstr("frames: 1 in"));
    // Busy time is update plus draw: 12 + 30 = 42.
    EXPECT_THAT(lines[0],
                HasSubstr("busy 42.0 ms on average, 42.0 ms at most (update 12.0 ms, draw 30.0 ms)"));
    // A maximum carried over from the first frame would show 42.0 here instead of 3.0.
    EXPECT_THAT(lines[1], HasSubstr("busy 3.0 ms on average, 3.0 ms at most (update 1.0 ms, draw 2.0 ms)"));
}

TEST(FrameStats, IsOnOnlyForAPeriodInSeconds) {
    // Zero parses as a number but gives no period, so it leaves reporting off like the empty
    // value.
    const std::pair<const char*, bool> cases[] = {{"", false}, {"0.5", true}, {"0", false}, {"soon", false}};
    const log::Capture log;
    for (const auto& [value, isOn] : cases) {
        setenv("AIRLINE_FRAME_STATS", value, 1);
        EXPECT_EQ(FrameStats::FromEnvironment().has_value(), isOn) << value;
    }
    // The environment belongs to the whole process, so the value must not remain for later tests.
    unsetenv("AIRLINE_FRAME_STATS");
    EXPECT_FALSE(FrameStats::FromEnvironment());
    EXPECT_TRUE(log.Contains("should be a number of seconds, not \"soon\""));
}

}  // namespace
}  // namespace engine
