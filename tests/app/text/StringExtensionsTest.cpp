/*
 * Pins the texts that StringExtensions makes of numbers, its rounding to a multiple, and the
 * triangle angles from Utils. The first test starts a game and loads the language before its table
 * is built; the others call the static functions directly.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "app/Utils.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

using Strings = StringExtensions;

TEST(StringExtensions, WritesMoneyDistancesAndDurations) {
    const HeadlessGame game;
    LocalizationManager::Load();
    // The first amount is 2^53 + 1, which a double cannot hold, so whole amounts must stay
    // integers. FormatNumber cuts digits off instead of rounding: 999'999 is 999K, not 1M. ToTime
    // drops full hours: 3725.5 s is 1 h 2 min 5.5 s and shows 02:05.500.
    const std::pair<std::string, const char*> cases[] = {
        {Strings::ToUSD(std::int64_t{9'007'199'254'740'993}), "9,007,199,254,740,993.00$"},
        {Strings::ToUSD(-12.345f), "-12.35$"},
        {Strings::ToHour(5), "5h"},
        {Strings::ToHour(2.5f), "2.5 h"},
        {Strings::ToImperial(1609), "1000"},
        {Strings::ToTime(3725.5f), "02:05.500"},
        {Strings::ToTime(59.25f, false), "59.250"},
        {Strings::FormatNumber(999), "999"},
        {Strings::FormatNumber(45'678), "45.6K"},
        {Strings::FormatNumber(999'999), "999K"},
        {Strings::FormatNumber(1'239'567), "1.23M"},
        {Strings::FormatNumber(1'000'000'000), "1B"},
        {Strings::FormatNumber(-45'678), "-45,678"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(StringExtensions, RoundsHalvesUpAndNegativesTowardsZero) {
    // 2450 lies midway and goes up, -1400 becomes 0 and not -1000, and a step of 0 gives 0 instead
    // of a division by zero.
    const std::array<int, 3> cases[] = {{2450, 100, 2500}, {2449, 100, 2400}, {-1400, 1000, 0}, {5, 0, 0}};
    for (const auto& [value, nearest, expected] : cases) EXPECT_EQ(Strings::Round(value, nearest), expected);
}

TEST(Utils, GivesATrianglesAnglesInTheirOrder) {
    // The angles come out opposite the second, third and first side.
    const glm::vec3 angles = Utils::CalculateAnglesOfTriangles(3, 4, 5);
    EXPECT_LT(glm::distance(angles, {53.13f, 90, 36.87f}), 0.01f);
}

}  // namespace
}  // namespace airline
