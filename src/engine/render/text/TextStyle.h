#pragma once

namespace engine {

enum class TextAlign { Left, Center, Right };

/// How far from the left a text starts when it has `spare` room.
constexpr float AlignedOffset(TextAlign align, float spare) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? spare / 2 : spare;
}

/// How a text is set. Lengths are in the units of whoever draws it, not in pixels, so a text measures the
/// same on every screen. Colour is chosen when drawing and costs no new layout.
struct TextStyle {
    static constexpr int kMedium = 500;
    static constexpr int kSemibold = 600;
    static constexpr int kBold = 700;

    float size = 14;
    /// 0 takes a height that suits the size.
    float lineHeight = 0;
    int weight = kMedium;
    /// Extra room between letters.
    float tracking = 0;
    /// Digits of equal width, so that figures line up in columns and do not jitter as they count.
    bool tabularFigures = false;
    bool capitals = false;
    /// The cut of the typeface made for very large titles.
    bool display = false;
    TextAlign align = TextAlign::Left;
    /// Whether a text wider than its room goes on in a new line or ends in an ellipsis.
    bool wrap = false;
    /// With `wrap`, the most lines a paragraph may take before it ends in an ellipsis; 0 for any number.
    int maxLines = 0;
    /// Off for what the player types: tags then show as they stand.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
