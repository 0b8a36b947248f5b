/*
 * Compares what Format writes for integers, floats and doubles under several patterns with the
 * exact text expected.
 */
#include <limits>

#include <gtest/gtest.h>

#include "app/text/NumberFormat.h"

namespace airline {
namespace {

TEST(NumberFormat, FollowsPatternsAndRoundsHalvesAwayFromZero) {
    // Floats are rounded by their short decimal form: 2.675f is stored slightly below 2.675 and
    // still gives 2.68, and 1234566.5f keeps seven digits, hence 1234567.0. A negative that rounds
    // to zero loses its sign. The smallest int64 is there because its positive counterpart does
    // not fit the type.
    const std::pair<std::string, const char*> cases[] = {
        {Format(0, "#,##0.00"), "0.00"},
        {Format(-2500, "#,##0.00"), "-2,500.00"},
        {Format(std::numeric_limits<std::int64_t>::min(), "#,0"), "-9,223,372,036,854,775,808"},
        {Format(7, "00"), "07"},
        {Format(0.5f, "F0"), "1"},
        {Format(-2.5f, "F0"), "-3"},
        {Format(2.675f, "F2"), "2.68"},
        {Format(0.005f, "F2"), "0.01"},
        {Format(0.0005f, "F2"), "0.00"},
        {Format(-0.004f, "F2"), "0.00"},
        {Format(999.995f, "N2"), "1,000.00"},
        {Format(123456789.0f, "#,##0.00"), "123,456,800.00"},
        {Format(1234566.5f, "F1"), "1234567.0"},
        {Format(45.6, "0.##"), "45.6"},
        {Format(1.999, "0.##"), "2"},
        {Format(0.1f), "0.1"},
        {Format(std::numeric_limits<float>::quiet_NaN(), "F1"), "NaN"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace airline
