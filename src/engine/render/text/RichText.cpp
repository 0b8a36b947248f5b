/*
 * Turns markup into plain characters plus spans that say how each stretch looks, and holds the
 * styles, sprites and language that texts depend on. Parse repairs the UTF-8, has it tokenized and
 * feeds the tokens to a SpanBuilder, which works out each span's look from the tags open at that
 * moment. A change to the definitions raises a generation number, by which the cache in TextLayout
 * learns that its layouts are out of date.
 */
#include "engine/render/text/RichText.h"

#include <algorithm>
#include <map>

#include <glib.h>

#include "engine/render/text/MarkupTokens.h"

namespace engine {
namespace {

using markup::Tag;
using markup::Token;

/// The object replacement character.
constexpr std::string_view kSpritePlaceholder = "\uFFFC";

struct IgnoringCase {
    bool operator()(const std::string& a, const std::string& b) const {
        return g_ascii_strcasecmp(a.c_str(), b.c_str()) < 0;
    }
};

template <class Definition>
using Table = std::map<std::string, Definition, IgnoringCase>;

struct Definitions {
    Table<NamedStyle> styles;
    Table<InlineSprite> sprites;
    std::string language = "en";
    int generation = 0;
};

Definitions& TheDefinitions() {
    static Definitions definitions;
    return definitions;
}

template <class Definition>
const Definition* Find(const Table<Definition>& table, std::string_view name) {
    const auto found = table.find(std::string(name));
    return found == table.end() ? nullptr : &found->second;
}

template <class Definition>
void Define(Table<Definition>& table, std::string_view name, const Definition& definition) {
    // Defining the same thing again leaves the generation alone, so repeating a definition does
    // not empty the layout cache.
    if (const Definition* known = Find(table, name); known && *known == definition) return;
    table[std::string(name)] = definition;
    ++TheDefinitions().generation;
}

std::string ValidUtf8(std::string_view text) {
    // An empty view may hold a null pointer, which must not reach GLib or the string's
    // constructor.
    if (text.empty()) return {};
    char* repaired = g_utf8_make_valid(text.data(), std::ssize(text));
    std::string result = repaired;
    g_free(repaired);
    return result;
}

std::optional<Color> ColorOf(std::string_view value) {
    const NamedStyle* style = Find(TheDefinitions().styles, value);
    // A style without a colour of its own falls through to the parser, so a style named "red" that
    // only sets a weight leaves the usual red in place.
    return style && style->color ? style->color : markup::ParseColor(value);
}

void ApplyTag(const Token& token, const TextStyle& base, RichText::Span& span) {
    switch (token.tag) {
        case Tag::Bold:
            span.weight = TextStyle::kBold;
            break;
        case Tag::Color:
            span.color = ColorOf(token.value);
            break;
        case Tag::Size:
            // Sizes count from the text's own size, not from the enclosing tag's: at 20, a 50%
            // inside an 80% gives 10, not 8.
            span.size = markup::ParseSize(token.value, base.size).value_or(base.size);
            break;
        case Tag::Link:
            span.link = token.value;
            break;
        case Tag::Underline:
            span.underline = true;
            span.underlineColor = ColorOf(token.value);
            break;
        case Tag::Style:
            if (const NamedStyle* style = Find(TheDefinitions().styles, token.value)) {
                if (style->color) span.color = style->color;
                span.weight = style->weight.value_or(span.weight);
            }
            break;
        default:
            break;
    }
}

/// Builds the spans of a text from its tokens, one after another.
class SpanBuilder {
public:
    explicit SpanBuilder(const TextStyle& style) : style_(style) {}

    void Add(const Token& token) {
        if (token.tag == Tag::Text) {
            Append(token.value);
        } else if (token.tag == Tag::Sprite) {
            AppendSprite(token.value);
        } else if (token.closes) {
            // Tags may overlap, so the one to remove need not be the last: bold, underline, end of
            // bold leaves underline open. A match has to exist, which Tokenize ensures by demoting
            // unpaired tags. The extra step is there because a reverse iterator's base lies one
            // element further on.
            const auto innermost = std::ranges::find(open_.rbegin(), open_.rend(), token.tag, &Token::tag);
            open_.erase(std::next(innermost).base());
        } else {
            if (token.tag == Tag::Style && !Find(TheDefinitions().styles, token.value)) {
                result_.undefinedNames.emplace_back(token.value);
            }
            // An undefined style is pushed all the same, since its closing tag will look for it.
            open_.push_back(token);
        }
    }

    RichText Take() { return std::move(result_); }

private:
    // The offsets are taken before and after the words go in, so spans join without gaps. The
    // returned reference holds only until the next span is added.
    RichText::Span& Append(std::string_view words) {
        RichText::Span span{.begin = result_.text.size(), .size = style_.size, .weight = style_.weight};
        for (const Token& tag : open_) ApplyTag(tag, style_, span);
        result_.text += words;
        span.end = result_.text.size();
        return result_.spans.emplace_back(std::move(span));
    }

    void AppendSprite(std::string_view name) {
        if (const InlineSprite* sprite = Find(TheDefinitions().sprites, name)) {
            Append(kSpritePlaceholder).sprite = *sprite;
        } else {
            result_.undefinedNames.emplace_back(name);
        }
    }

    const TextStyle& style_;
    std::vector<Token> open_;
    RichText result_;
};

}  // namespace

void DefineTextStyle(std::string_view name, NamedStyle style) {
    Define(TheDefinitions().styles, name, style);
}

void DefineInlineSprite(std::string_view name, InlineSprite sprite) {
    Define(TheDefinitions().sprites, name, sprite);
}

void SetTextLanguage(std::string_view language) {
    if (language == TextLanguage()) return;
    TheDefinitions().language = language;
    ++TheDefinitions().generation;
}

const std::string& TextLanguage() {
    return TheDefinitions().language;
}

int TextGeneration() {
    return TheDefinitions().generation;
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        escaped += character;
        if (character == '<') escaped += "lt>";
    }
    return escaped;
}

std::string StripMarkup(std::string_view markup) {
    std::string words;
    for (const Token& token : markup::Tokenize(markup)) {
        if (token.tag == Tag::Text) words += token.value;
    }
    return words;
}

RichText RichText::Parse(std::string_view markup, const TextStyle& style) {
    // Tokens are views into `valid`, and the builder keeps the open ones, so this string has to
    // live until the spans are done.
    const std::string valid = ValidUtf8(markup);
    SpanBuilder builder(style);
    if (style.richText) {
        for (const Token& token : markup::Tokenize(valid)) builder.Add(token);
    } else {
        // Even an empty text gets one span here, from 0 to 0, while empty rich text gets none.
        builder.Add({.value = valid});
    }
    return builder.Take();
}

}  // namespace engine
