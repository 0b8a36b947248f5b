#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine::markup {

/// The tags that come in pairs are listed last, from Bold on.
enum class Tag { Text, Sprite, Bold, Color, Size, Underline, Link, Style, Count };

struct Token {
    Tag tag = Tag::Text;
    bool closes = false;
    /// The words of a Text, or the tag's value without its quotes.
    std::string_view value;
    std::string_view source;
};

/// Splits rich text into words and well-formed tags. Whatever is broken comes out as words, so every
/// opening tag in the result has its closing one.
std::vector<Token> Tokenize(std::string_view markup);

/// Takes "#RRGGBB", "#RRGGBBAA" or a plain colour's name.
std::optional<Color> ParseColor(std::string_view value);
/// Takes "20", "+4", "-2" or "80%", the last three relative to `base`.
std::optional<float> ParseSize(std::string_view value, float base);

}  // namespace engine::markup
