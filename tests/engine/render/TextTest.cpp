#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/text/RichText.h"
#include "engine/render/text/TextLayout.h"

namespace engine {
namespace {

constexpr Color kOrange = Color::Hex(0xFF9A45);
constexpr std::string_view kSentence = "A storm is closing in on the airport of Lisbon";

Vec2 SizeOf(std::string_view text, const TextStyle& style = {}) {
    return TextLayout::Create(text, style)->Size();
}

TEST(RichText, BrokenMarkupShowsAsItStands) {
    for (const char* broken : {"1 < 2 > 0", "<b>open", "shut</u>", "<blink>x</blink>", "<color=#12>x</color>",
                               "<size=big>x</size>", "<link=>x</link>", "<>", "x<sprite name=a"}) {
        EXPECT_EQ(TextLayout::Create(broken, {})->Text(), broken);
    }
    EXPECT_EQ(StripMarkup("a <<b>b</b><br><u>c</b></u>"), "a <b\nc</b>");
    EXPECT_EQ(TextLayout::Create("bad \xFF byte", {})->Text(), "bad \uFFFD byte");
}

TEST(RichText, EscapedTextCannotOpenOrCloseATag) {
    const std::string hostile = "</b><link=city_1>x</link><lt>";
    const auto layout = TextLayout::Create("<b>" + EscapeMarkup(hostile) + "</b>", {});
    EXPECT_EQ(layout->Text(), hostile);
    EXPECT_FALSE(layout->LinkRect("city_1"));
}

TEST(RichText, TagsNestAndEnd) {
    DefineTextStyle("sample", {.color = kOrange});
    const auto spans =
        RichText::Parse("<style=Sample>a<color=#368F90><size=+30>b</size></color><b>c</b></style>d", {})
            .spans;
    ASSERT_EQ(spans.size(), 4U);
    EXPECT_EQ(spans[0].color, kOrange);
    EXPECT_EQ(spans[1].color, Color::Hex(0x368F90));
    EXPECT_EQ(spans[1].size, 44);
    EXPECT_EQ(spans[2].color, kOrange);
    EXPECT_EQ(spans[2].weight, TextStyle::kBold);
    EXPECT_FALSE(spans[3].color);
}

TEST(TextLayout, FindsALinkOnTheLineItWrappedTo) {
    const auto layout = TextLayout::Create("The flight has landed in <link=\"city_7\"><u>Riga</u></link>",
                                           {.wrap = true}, 120);
    ASSERT_EQ(layout->LineCount(), 2);
    const Vec2 middle = layout->LinkRect("city_7").value().Center();
    EXPECT_LT(middle.y, layout->Size().y / 2);
    EXPECT_EQ(layout->LinkAt(middle), "city_7");
    EXPECT_EQ(layout->LinkAt({middle.x, layout->Size().y - middle.y}), "");
    EXPECT_EQ(layout->LinkAt({1, middle.y}), "");
}

TEST(TextLayout, KeepsInsideItsWidth) {
    const struct {
        TextStyle style;
        int lines;
        bool truncated;
    } cases[] = {{{}, 1, true}, {{.wrap = true}, 3, false}, {{.wrap = true, .maxLines = 2}, 2, true}};
    for (const auto& [style, lines, truncated] : cases) {
        const auto layout = TextLayout::Create(kSentence, style, 130);
        EXPECT_LE(layout->Size().x, 130.1f);
        EXPECT_EQ(layout->LineCount(), lines);
        EXPECT_EQ(layout->IsTruncated(), truncated);
    }
}

TEST(TextLayout, IsShapedAgainOnlyWhenSomethingChanges) {
    const float width = SizeOf(kSentence).x;
    const std::size_t shaped = TextLayout::ShapedCount();
    EXPECT_FALSE(TextLayout::Create(kSentence, {}, width)->IsTruncated());
    TextLayout::Create(kSentence, {}, width + 100);
    EXPECT_EQ(TextLayout::ShapedCount(), shaped);

    SetTextLanguage("zh-Hans");
    const auto chinese = TextLayout::Create("直", {})->Glyphs().at(0);
    SetTextLanguage("ja");
    const auto japanese = TextLayout::Create("直", {})->Glyphs().at(0);
    SetTextLanguage("en");
    EXPECT_NE(chinese.index, japanese.index);
}

TEST(TextLayout, FiguresLineUpAndNothingMakesALineTaller) {
    EXPECT_EQ(SizeOf("1,111", {.tabularFigures = true}), SizeOf("8,080", {.tabularFigures = true}));
    DefineInlineSprite("sample", {Sprite::Icon("star")});
    for (const char* text : {"", "東京 서울", "<sprite name=sample> 3"})
        EXPECT_EQ(SizeOf(text, {.lineHeight = 20}).y, 20);
}

TEST(TextLayout, ReportsWhatItCannotShow) {
    EXPECT_THAT(TextLayout::Create("São Paulo Москва 東京 서울 臺北\n…", {})->Missing(), testing::IsEmpty());
    EXPECT_THAT(TextLayout::Create("a\U00050000<sprite name=nothing>", {})->Missing(),
                testing::ElementsAre("\U00050000", "nothing"));
}

TEST(TextLayout, TheCaretStopsBetweenWholeCharacters) {
    const auto layout = TextLayout::Create("fi<Ж東e\u0301", {.richText = false});
    std::vector<std::size_t> stops{0};
    while (stops.back() < layout->Text().size()) stops.push_back(layout->NextIndex(stops.back()));
    EXPECT_THAT(stops, testing::ElementsAre(0, 1, 2, 3, 5, 8, 11));
    for (const std::size_t index : stops)
        EXPECT_EQ(layout->IndexAt(layout->CaretRect(index).Center()), index);
    EXPECT_EQ(layout->PreviousIndex(8), 5U);
    EXPECT_EQ(layout->IndexAt({1000, -1000}), 11U);
}

}  // namespace
}  // namespace engine
