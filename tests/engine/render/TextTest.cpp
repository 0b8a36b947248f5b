/*
 * Markup is parsed into styled spans, and the spans are laid out into lines that can be measured
 * and asked for links, carets and glyphs. The tests compare texts, sizes and indices without
 * drawing. Indices count UTF-8 bytes, and y grows upward, so the first line has the largest y. The
 * text language is shared state that affects shaping and line breaks, so tests that change it set
 * it back to English.
 */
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

/// The text of each line, from the top.
std::vector<std::string> Lines(const TextLayout& layout) {
    // Assumes lines of equal height, so each one can be probed at its middle.
    const float height = layout.Size().y / static_cast<float>(layout.LineCount());
    std::vector<std::size_t> starts;
    for (int line = 0; line < layout.LineCount(); ++line)
        starts.push_back(layout.IndexAt({0, layout.Size().y - (static_cast<float>(line) + 0.5f) * height}));
    // The end of the text closes the last line. A line runs up to the next start and so keeps its
    // trailing space or newline.
    starts.push_back(layout.Text().size());
    std::vector<std::string> lines;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i)
        lines.push_back(layout.Text().substr(starts[i], starts[i + 1] - starts[i]));
    return lines;
}

/// Not counting a line's end.
std::ptrdiff_t Characters(std::string_view text) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx; skipping them counts a
    // three-byte sign once.
    return std::ranges::count_if(text, [](char byte) { return byte != '\n' && (byte & 0xC0) != 0x80; });
}

TEST(RichText, BrokenMarkupShowsAsItStands) {
    // Unknown, unclosed, unopened or badly valued tags stay visible as text instead of vanishing.
    for (const char* broken : {"1 < 2 > 0", "<b>open", "shut</u>", "<blink>x</blink>", "<color=#12>x</color>",
                               "<size=big>x</size>", "<link=>x</link>", "<>", "x<sprite name=a"}) {
        EXPECT_EQ(TextLayout::Create(broken, {})->Text(), broken);
    }
    // The lone bracket stays, the break becomes a newline, and the second closing b has no open
    // partner, so it stays as text.
    EXPECT_EQ(StripMarkup("a <<b>b</b><br><u>c</b></u>"), "a <b\nc</b>");
    EXPECT_EQ(TextLayout::Create("bad \xFF byte", {})->Text(), "bad \uFFFD byte");
}

TEST(RichText, EscapedTextCannotOpenOrCloseATag) {
    // Includes a tag-like word at the end, to show that escaping returns such text unchanged too.
    const std::string hostile = "</b><link=city_1>x</link><lt>";
    const auto layout = TextLayout::Create("<b>" + EscapeMarkup(hostile) + "</b>", {});
    EXPECT_EQ(layout->Text(), hostile);
    EXPECT_FALSE(layout->LinkRect("city_1"));
}

TEST(RichText, TagsNestAndEnd) {
    DefineTextStyle("sample", {.color = kOrange});
    // The style is found although its name differs in case. Size +30 adds to the default size of
    // 14 and gives 44.
    const auto spans =
        RichText::Parse("<style=Sample>a<color=#368F90><size=+30>b</size></color><b>c</b></style>d", {})
            .spans;
    ASSERT_EQ(spans.size(), 4U);
    EXPECT_EQ(spans[0].color, kOrange);
    EXPECT_EQ(spans[1].color, Color::Hex(0x368F90));
    EXPECT_EQ(spans[1].size, 44);
    EXPECT_EQ(spans[2].color, kOrange);
    EXPECT_EQ(spans[2].weight, TextStyle::kBold);
    // After the style ends the color is unset again, not merely changed to some default.
    EXPECT_FALSE(spans[3].color);
}

TEST(TextLayout, FindsALinkOnTheLineItWrappedTo) {
    const auto layout = TextLayout::Create("The flight has landed in <link=\"city_7\"><u>Riga</u></link>",
                                           {.wrap = true}, 120);
    ASSERT_EQ(layout->LineCount(), 2);
    const Vec2 middle = layout->LinkRect("city_7").value().Center();
    // The second of two lines lies in the lower half.
    EXPECT_LT(middle.y, layout->Size().y / 2);
    EXPECT_EQ(layout->LinkAt(middle), "city_7");
    // Mirrored to the first line, the same x finds no link, and neither does the left edge of the
    // second line, where other text stands.
    EXPECT_EQ(layout->LinkAt({middle.x, layout->Size().y - middle.y}), "");
    EXPECT_EQ(layout->LinkAt({1, middle.y}), "");
}

TEST(TextLayout, KeepsInsideItsWidth) {
    const struct {
        TextStyle style;
        int lines;
        bool truncated;
    } cases[] = {{{}, 1, true}, {{.wrap = true}, 3, false}, {{.wrap = true, .maxLines = 2}, 2, true}};
    // Without wrapping the text is cut to one line; with it three lines suffice, and a limit of
    // two cuts again. The extra 0.1 allows for rounding.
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
    // A width exactly equal to the text must not cut it. Neither this call nor the wider one may
    // shape again.
    EXPECT_FALSE(TextLayout::Create(kSentence, {}, width)->IsTruncated());
    TextLayout::Create(kSentence, {}, width + 100);
    EXPECT_EQ(TextLayout::ShapedCount(), shaped);

    // The same character has different forms in Chinese and Japanese, so a layout kept from one
    // language must not serve the other.
    SetTextLanguage("zh-Hans");
    const auto chinese = TextLayout::Create("直", {})->Glyphs().at(0);
    SetTextLanguage("ja");
    const auto japanese = TextLayout::Create("直", {})->Glyphs().at(0);
    SetTextLanguage("en");
    EXPECT_NE(chinese.index, japanese.index);
}

TEST(TextLayout, BreaksKoreanOnlyBetweenWordsUnlessAWordIsWiderThanTheLine) {
    SetTextLanguage("ko");
    for (const float width : {90.0f, 150.0f, 210.0f}) {
        const auto layout =
            TextLayout::Create("설정은 언제든지 바뀝니다. 리스료는 매주 지불됩니다.", {.wrap = true}, width);
        const std::vector<std::string> lines = Lines(*layout);
        EXPECT_GT(lines.size(), 1U);
        // The last line is left out, as it ends with the text and not at a space.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].ends_with(' ')) << lines[i];
    }
    // One word with no space that is too wide for 90, so here a break inside the word is required.
    const auto layout = TextLayout::Create("항공기항공기항공기항공기항공기항공기", {.wrap = true}, 90);
    EXPECT_LE(layout->Size().x, 90.1f);
    SetTextLanguage("en");
}

TEST(TextLayout, LeavesNoJapaneseParagraphWithAShortLastLine) {
    SetTextLanguage("ja");
    // Many widths are tried, since a short remainder appears only at some of them.
    for (float width = 100; width < 300; width += 3) {
        const auto layout =
            TextLayout::Create("機体のクラスです。開いてみましょう。\n次へ進みます。", {.wrap = true}, width);
        EXPECT_LE(layout->Size().x, width + 0.1f);
        // The newline is not counted, so four real characters are needed.
        for (const std::string& line : Lines(*layout)) EXPECT_GE(Characters(line), 4) << line;
    }
    SetTextLanguage("en");
}

TEST(TextLayout, FiguresLineUpAndNothingMakesALineTaller) {
    // Equal digit widths keep columns of numbers aligned although a 1 is usually narrower.
    EXPECT_EQ(SizeOf("1,111", {.tabularFigures = true}), SizeOf("8,080", {.tabularFigures = true}));
    DefineInlineSprite("sample", {Sprite::Icon("star")});
    // Empty text, signs from other scripts and an inline picture must all keep the given line
    // height.
    for (const char* text : {"", "東京 서울", "<sprite name=sample> 3"})
        EXPECT_EQ(SizeOf(text, {.lineHeight = 20}).y, 20);
}

TEST(TextLayout, ReportsWhatItCannotShow) {
    EXPECT_THAT(TextLayout::Create("São Paulo Москва 東京 서울 臺北\n…", {})->Missing(), testing::IsEmpty());
    // Unknown sprite names are listed along with characters that have no glyph.
    EXPECT_THAT(TextLayout::Create("a\U00050000<sprite name=nothing>", {})->Missing(),
                testing::ElementsAre("\U00050000", "nothing"));
}

TEST(TextLayout, TheCaretStopsBetweenWholeCharacters) {
    // With markup off the bracket is an ordinary character. Its neighbours take 2 and 3 bytes, and
    // the final e is joined by a 2-byte accent.
    const auto layout = TextLayout::Create("fi<Ж東e\u0301", {.richText = false});
    std::vector<std::size_t> stops{0};
    while (stops.back() < layout->Text().size()) stops.push_back(layout->NextIndex(stops.back()));
    // From 3 the caret skips 2 bytes to 5, then 3 to 8, then e and accent together, 1 + 2, to 11.
    // It may stop between f and i.
    EXPECT_THAT(stops, testing::ElementsAre(0, 1, 2, 3, 5, 8, 11));
    for (const std::size_t index : stops)
        EXPECT_EQ(layout->IndexAt(layout->CaretRect(index).Center()), index);
    EXPECT_EQ(layout->PreviousIndex(8), 5U);
    // A point far right of and below the text resolves to its end.
    EXPECT_EQ(layout->IndexAt({1000, -1000}), 11U);
}

}  // namespace
}  // namespace engine
