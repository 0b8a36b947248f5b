/*
 * Cuts rich text into a flat list of words and tags, and turns colour and size values into
 * numbers. One pass finds the pieces and checks each tag against a table. A second turns tags
 * without a partner back into words, which can only be settled once the whole text has been read.
 * Tokens hold views rather than copies, so the markup has to outlive them.
 */
#include "engine/render/text/MarkupTokens.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/render/image/Bitmap.h"

namespace engine::markup {
namespace {

constexpr float kSmallestSize = 1;
constexpr float kLargestSize = 400;

// An empty closing marks a tag that stands alone, like a sprite, or a second opening for a kind
// that another row closes, as "u color=" ends at "/u".
struct TagSyntax {
    Tag tag;
    std::string_view opening;
    std::string_view closing;
};

/// An opening that ends in "=" is followed by a value.
constexpr TagSyntax kSyntax[] = {
    {Tag::Sprite, "sprite name=", ""}, {Tag::Bold, "b", "/b"},           {Tag::Color, "color=", "/color"},
    {Tag::Size, "size=", "/size"},     {Tag::Underline, "u", "/u"},      {Tag::Underline, "u color=", ""},
    {Tag::Link, "link=", "/link"},     {Tag::Style, "style=", "/style"},
};

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"}, {"blue", "#6CC4F5"},  {"green", "#5FD6A0"},  {"orange", "#FF9A45"},
    {"red", "#FF6B6B"},   {"white", "#FFFFFF"}, {"yellow", "#FFE27A"},
};

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// ParseColor alone decides on a colour, so a defined style called "accent" does not make that name
// valid in a color tag. The base of 1 has no effect on whether a size parses.
bool IsValidValue(Tag tag, std::string_view value) {
    if (tag == Tag::Color || tag == Tag::Underline) return ParseColor(value).has_value();
    if (tag == Tag::Size) return ParseSize(value, 1).has_value();
    return !value.empty();
}

Token Words(std::string_view words) {
    return {.value = words, .source = words};
}

/// `source` runs from "<" to ">".
Token ReadTag(std::string_view source) {
    const std::string_view body = source.substr(1, source.size() - 2);
    if (body == "lt") return Words("<");
    if (body == "br") return Words("\n");
    for (const auto& [tag, opening, closing] : kSyntax) {
        if (!body.empty() && body == closing) return {.tag = tag, .closes = true, .source = source};
        if (!opening.ends_with('=')) {
            if (body == opening) return {.tag = tag, .source = source};
        } else if (body.starts_with(opening)) {
            const std::string_view value = Unquoted(body.substr(opening.size()));
            if (IsValidValue(tag, value)) return {.tag = tag, .value = value, .source = source};
        }
    }
    return Words(source);
}

/// Each kind of tag pairs up by itself, so two kinds may overlap.
void DemoteUnpaired(std::vector<Token>& tokens) {
    // The stacks point into `tokens`, whose elements are rewritten in place but never moved here.
    // Of two bold openings and one closing, the closing takes the second, and the first is left
    // over to become words.
    std::array<std::vector<Token*>, static_cast<std::size_t>(Tag::Count)> open;
    for (Token& token : tokens) {
        if (token.tag < Tag::Bold) continue;
        auto& stack = open.at(static_cast<std::size_t>(token.tag));
        if (!token.closes) {
            stack.push_back(&token);
        } else if (stack.empty()) {
            token = Words(token.source);
        } else {
            stack.pop_back();
        }
    }
    for (const auto& stack : open) {
        for (Token* token : stack) *token = Words(token->source);
    }
}

template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::vector<Token> Tokenize(std::string_view markup) {
    std::vector<Token> tokens;
    while (!markup.empty()) {
        const bool mayBeTag = markup.front() == '<';
        // A piece that starts with "<" ends at the next bracket of either kind: ">" makes it a
        // tag, another "<" leaves it as words and starts a new piece. Searching from 1 makes every
        // piece at least one character long, so the loop ends.
        const std::size_t stop = markup.find_first_of(mayBeTag ? "<>" : "<", 1);
        const bool isTag = stop != std::string_view::npos && markup[stop] == '>';
        const std::string_view source = markup.substr(0, isTag ? stop + 1 : stop);
        tokens.push_back(isTag ? ReadTag(source) : Words(source));
        markup.remove_prefix(source.size());
    }
    DemoteUnpaired(tokens);
    return tokens;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, hex] : kColorNames) {
        if (value == name) value = hex;
    }
    const bool hasAlpha = value.size() == std::string_view("#RRGGBBAA").size();
    if (!value.starts_with('#') || (!hasAlpha && value.size() != std::string_view("#RRGGBB").size()))
        return {};
    const auto number = ParseWhole<std::uint32_t>(value.substr(1), 16);
    if (!number) return {};
    // "#FF9A45" becomes 0xFF9A45FF: without alpha digits the number moves up a byte and gets full
    // opacity, which puts red in the top byte either way.
    const std::uint32_t rgba = hasAlpha ? *number : *number << 8 | 0xFF;
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return Pixel{channel(24), channel(16), channel(8), channel(0)}.ToColor();
}

std::optional<float> ParseSize(std::string_view value, float base) {
    const bool percent = value.ends_with('%');
    const bool relative = value.starts_with('+') || value.starts_with('-');
    if (percent) value.remove_suffix(1);
    if (value.starts_with('+')) value.remove_prefix(1);
    const auto number = ParseWhole<float>(value);
    // from_chars also accepts "inf" and "nan", which are turned down here before they reach the
    // clamp.
    if (!number || !std::isfinite(*number)) return {};
    const float amount = percent ? base * *number / 100 : *number;
    // On a base of 20, "80%" gives 16, "-10%" gives 18 and "+4" gives 24.
    return std::clamp(relative ? base + amount : amount, kSmallestSize, kLargestSize);
}

}  // namespace engine::markup
