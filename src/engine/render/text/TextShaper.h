#pragma once

#include "engine/render/text/RichText.h"
#include "engine/render/text/TextLayout.h"

using PangoGlyphItem = struct _PangoGlyphItem;
using PangoLayoutLine = struct _PangoLayoutLine;

namespace engine {

/// Fills a TextLayout from Pango's lines. Pango chooses the glyphs and the breaks; the lines are stacked
/// here, at the style's own height, so that a fallback font or a sprite never makes a line taller.
class TextShaper {
public:
    static std::shared_ptr<const TextLayout> Shape(std::string_view markup, const TextStyle& style,
                                                   float maxWidth);

private:
    struct LineMetrics {
        float width = 0;
        float height = 0;
        /// Above the bottom of the line.
        float baseline = 0;
    };

    TextShaper(std::string_view markup, const TextStyle& style);

    void Arrange(float maxWidth);
    LineMetrics Measure(const PangoLayoutLine& line) const;
    void AddLine(const PangoLayoutLine& line);
    void AddRun(const PangoGlyphItem& run);
    void AddSprite(const RichText::Span& span, float advance);
    void Decorate(const RichText::Span& span, float advance);
    const RichText::Span& SpanAt(std::size_t index) const;

    const TextStyle& style_;
    RichText text_;
    TextLayout layout_;
    Vec2 pen_{};
};

}  // namespace engine
