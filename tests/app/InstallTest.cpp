/*
 * Checks that each icon named in the city list, and each of a fixed set of names, parses as a
 * sprite tag and leads to a sprite that exists.
 */
#include <gtest/gtest.h>

#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/render/text/RichText.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

struct CityIcon {
    std::string nameIcon;

    void Fields(auto& field) { field("nameIcon", nameIcon); }
};

TEST(Install, EverySpriteThatTextsUseCanBeDrawn) {
    const HeadlessGame game;
    auto icons = engine::ReadJsonFile<std::vector<CityIcon>>(engine::Paths::GameData("world/cities.json"),
                                                             engine::JsonMode::Lenient);
    for (const char* name : {"passanger", "class", "count_fly", "profit", "week", "speed_fly", "service_time",
                             "service_cost", "fly_ocean", "range_fly", "cost_fly", "switch_r", "switch_b"}) {
        // The fixed names join those from the file, so that one loop checks both.
        icons.push_back({name});
    }
    for (const CityIcon& icon : icons) {
        const auto spans = engine::RichText::Parse("<sprite name=" + icon.nameIcon + ">", {}).spans;
        // Markup that yields no span counts as a missing sprite, instead of reading the front of
        // an empty list.
        const auto sprite = spans.empty() ? std::nullopt : spans.front().sprite;
        EXPECT_TRUE(sprite && sprite->sprite.Exists()) << icon.nameIcon;
    }
}

}  // namespace
}  // namespace airline
