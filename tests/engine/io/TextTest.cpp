/*
 * Plain string helpers are checked on separators, number parsing and comparison of names across
 * scripts.
 */
#include <gmock/gmock.h>

#include "engine/io/Text.h"

namespace engine {
namespace {

TEST(Text, SplitsReplacesAndParses) {
    EXPECT_THAT(Split("a\",\",b", "\","), testing::ElementsAre("a", "", "b"));
    // The replacement contains the pattern, so inserted text must not be searched again.
    EXPECT_EQ(Replace("{n} of {n}", "{n}", "{n}{n}"), "{n}{n} of {n}{n}");
    EXPECT_EQ(ParseNumber<int>(" -12\n"), -12);
    for (const char* bad : {"", "1.5", "12x", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
}

TEST(Text, ComparesAsReadersDo) {
    EXPECT_TRUE(ContainsIgnoringCase("Нижний Новгород", "НОВГ"));
    EXPECT_FALSE(ContainsIgnoringCase("Oslo", "osa"));
    EXPECT_LT(CompareNames("Ürümqi", "Vienna"), 0);
    EXPECT_LT(CompareNames("amsterdam", "Berlin"), 0);
    // Spanish sorts ñ as a letter of its own after n.
    EXPECT_GT(CompareNames("ña", "nz", "es"), 0);
}

}  // namespace
}  // namespace engine
