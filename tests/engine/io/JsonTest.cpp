/*
 * Sample types describe their members once in Fields, and the same description serves both reading
 * and writing. The tests send a text with many kinds of value through both directions, then check
 * the lenient mode, the messages of the strict mode and the handling of damaged input. Damage must
 * end in a value or a JsonError, with no other exception.
 */
#include <limits>
#include <random>

#include <boost/container/small_vector.hpp>
#include <gmock/gmock.h>

#include "engine/io/Json.h"
#include "engine/io/OrderedMap.h"

namespace engine {
namespace {

enum class Side { Left, Right };
// The position in the list is the enumerator's value, so the order must follow the enum: 1 is
// Right. Reading accepts the number or the name.
constexpr auto EnumNames(Side) {
    return std::array<std::string_view, 2>{"Left", "Right"};
}

struct Seat {
    int row = 7;
    // Room for two entries inline; the sample text has three, so the growing case is covered too.
    boost::container::small_vector<int, 2> stops;

    // The order of these calls is the order of members in the written text.
    void Fields(auto& field) {
        field("row", row);
        field("stops", stops);
    }
};

struct Cabin {
    std::int64_t cost = 0;
    std::string name = "default";
    Side side = Side::Left;
    std::vector<float> shares;
    std::vector<bool> flags;
    std::array<int, 2> years{};
    std::optional<int> deck;
    std::vector<std::shared_ptr<Seat>> seats;
    OrderedMap<int, Seat> byCity;
    glm::vec3 place{};

    void Fields(auto& field) {
        field("cost", cost);
        field("name", name);
        field("side", side);
        field("shares", shares);
        field("flags", flags);
        field("years", years);
        field("deck", deck);
        field("seats", seats);
        field("byCity", byCity);
        field("place", place);
    }
};

// Written exactly as ToJson writes it, because the round trip compares the text itself. That fixes
// the member order, the infinities as quoted words, the shortest float digits, and the city keys
// in insertion order, 9 before -4.
constexpr std::string_view kFullCabin =
    R"({"cost":-9223372036854775807,"name":"a\"\\\n\u0001é","side":1,)"
    R"("shares":[0.1,3.4028235e+38,1e-45,"Infinity","-Infinity","NaN"],"flags":[true,false],"years":[1,2],)"
    R"("deck":null,"seats":[{"row":1,"stops":[3,4,5]},null],)"
    R"("byCity":{"9":{"row":2,"stops":[]},"-4":{"row":3,"stops":[1]}},"place":{"x":1,"y":2.5,"z":-3}})";

TEST(Json, EveryKindOfFieldSurvivesARoundTrip) {
    const auto cabin = FromJson<Cabin>(kFullCabin, JsonMode::Strict);
    EXPECT_EQ(cabin.name, "a\"\\\n\x01é");
    // The value must equal the nearest float, with no further rounding on the way.
    EXPECT_EQ(cabin.shares.at(0), 0.1f);
    EXPECT_EQ(cabin.shares.at(4), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(cabin.byCity.at(-4).row, 3);
    EXPECT_EQ(ToJson(cabin), kFullCabin);

    const std::vector<Cabin> many(500, cabin);
    EXPECT_EQ(ToJson(FromJson<std::vector<Cabin>>(ToJson(many))), ToJson(many));
    EXPECT_EQ(FromJson<int>(" 5 "), 5);
}

TEST(Json, TakesMembersInAnyOrderAndKeepsDefaults) {
    // The unknown member is skipped with its nested content, null leaves the default in place, and
    // the escaped name decodes to cost. The text is a raw string, so the escape reaches the
    // parser.
    const auto cabin = FromJson<Cabin>(
        R"({"seats":[{"stops":[1]}],"new":{"a":[1,{"b":2}]},"side":"Right","name":null,"c\u006fst":4})");
    EXPECT_EQ(cabin.cost, 4);
    EXPECT_EQ(cabin.side, Side::Right);
    EXPECT_EQ(cabin.name, "default");
    // The seat's text gives no row, so the member initializer's 7 remains.
    EXPECT_EQ(cabin.seats.at(0)->row, 7);
}

TEST(Json, ErrorsLeadToTheBadEntry) {
    // A message starts with the path to the bad entry, counted from 0. The number in the second
    // case exceeds the int limit of 2147483647. Null and unknown names are errors here because the
    // mode is strict.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"seats":[null,{"stops":[1,"x"]}]})", "seats[1].stops[1]: expected a whole number"},
        {R"({"deck":3000000000})", "deck: the number is out of range"},
        {R"({"side":2})", "side: this is none of the allowed values"},
        {R"({"years":[1,2,3]})", "years: expected 2 entries"},
        {R"({"byCity":{"4x":{}}})", "byCity.4x: expected a whole number as the name"},
        {R"({"cots":1})", "cots: there is no such field"},
        {R"({"name":null})", "name: expected a text"},
        {"", "the text is empty"},
    };
    for (const auto& [text, message] : cases) {
        const std::string_view json = text;
        EXPECT_THAT([&] { FromJson<Cabin>(json, JsonMode::Strict); },
                    testing::ThrowsMessage<JsonError>(std::string(message)));
    }
}

TEST(Json, DamagedTextIsReadOrRefused) {
    // The closing brace is the last character, so no shorter prefix is a complete text.
    for (std::size_t length = 0; length < kFullCabin.size(); ++length) {
        EXPECT_THROW(FromJson<Cabin>(kFullCabin.substr(0, length)), JsonError) << length;
        // A string is read where it lies, and the rest of the text still lies behind it.
        std::string shortened = PaddedJson(kFullCabin);
        shortened.resize(length);
        EXPECT_THROW(FromJson<Cabin>(shortened), JsonError) << length;
    }
    constexpr std::string_view kNoise = "{}[]\",:0-en\\";
    // A fixed seed makes the same damage in each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string text(kFullCabin);
        // Changes one to three characters, depending on the round.
        for (int i = 0; i <= round % 3; ++i) text[random() % text.size()] = kNoise[random() % kNoise.size()];
        // Damage may still leave readable text, so both outcomes pass; another exception type
        // would fail the test.
        try {
            FromJson<Cabin>(text);
        } catch (const JsonError&) {
        }
    }
}

}  // namespace
}  // namespace engine
