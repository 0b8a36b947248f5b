#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/image/Sprite.h"
#include "engine/render/text/TextStyle.h"

// The tags of rich text. A value may stand in double quotes.
//
//   <b>..</b>   <color=#RRGGBB[AA] or red, green, ...>..</color>   <size=20, +4, -2 or 80%>..</size>
//   <u>..</u>   <u color=#RRGGBB>..</u>   <link=id>..</link>   <style=name>..</style>
//   <sprite name=name>   <br>   <lt> for a "<" that starts no tag
//
// A tag that is malformed, unknown or without its partner shows as plain text.
// Definitions hold for the whole process and belong to the main thread.

namespace engine {

/// What <style=name> changes; the rest is inherited.
struct NamedStyle {
    std::optional<Color> color;
    std::optional<int> weight;

    bool operator==(const NamedStyle&) const = default;
};

/// What <sprite name=name> shows: a square a little taller than the letters.
struct InlineSprite {
    Sprite sprite;
    /// Without one an icon takes the colour of the text around it, and a picture keeps its own.
    std::optional<Color> tint;

    bool operator==(const InlineSprite&) const = default;
};

/// Names ignore case. A style named like a colour ("red") also sets the shade of <color=red>.
void DefineTextStyle(std::string_view name, NamedStyle style);
void DefineInlineSprite(std::string_view name, InlineSprite sprite);
/// Takes a tag such as "en", "ja", "ko" or "zh-Hans", which decides the forms of Han characters.
void SetTextLanguage(std::string_view language);
const std::string& TextLanguage();
/// Changes whenever one of the three calls above changes something: texts laid out before are then stale.
int TextGeneration();

/// Makes text from outside (a server's answer, a typed name) safe to put inside rich text.
std::string EscapeMarkup(std::string_view text);
/// The words that a reader sees, without tags and sprites.
std::string StripMarkup(std::string_view markup);

/// Rich text taken apart into its characters and the look of each stretch of them.
struct RichText {
    struct Span {
        /// Byte offsets into `text`.
        std::size_t begin = 0;
        std::size_t end = 0;
        float size = 0;
        int weight = 0;
        std::optional<Color> color;
        bool underline = false;
        std::optional<Color> underlineColor;
        std::string link;
        /// Set for the one placeholder character that stands for a sprite.
        std::optional<InlineSprite> sprite;
    };

    /// Invalid UTF-8 is replaced, never passed on.
    static RichText Parse(std::string_view markup, const TextStyle& style);

    std::string text;
    /// In order and without gaps.
    std::vector<Span> spans;
    /// Styles and sprites that the text asks for and nobody has defined.
    std::vector<std::string> undefinedNames;
};

}  // namespace engine
