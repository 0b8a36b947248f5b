/*
 * Turns marked-up text into a finished TextLayout: the constructor parses the markup, Arrange has
 * Pango break it into lines, and Shape moves the result out. Arrange walks the lines twice, first
 * for the total size and then to place them, because alignment needs the widest line before the
 * first glyph can be set. The pen holds the current place on the baseline, and glyphs, sprites,
 * underlines and links are put down relative to it before it moves on. Styling is looked up by
 * byte index in the parsed text, which ties Pango's glyphs back to their spans.
 */
#include "engine/render/text/TextShaper.h"

#include <algorithm>
#include <cmath>

#include <pango/pango.h>

#include "engine/render/text/PangoSetup.h"

namespace engine {
namespace {

// In ems.
constexpr float kDefaultLineHeight = 1.35f;
// The point this far above the baseline sits at the middle of a line. Measure and AddSprite share
// it, so sprites line up with the letters.
constexpr float kHalfCapHeight = 0.364f;
constexpr float kUnderlineDrop = 0.22f;
constexpr float kUnderlineThickness = 0.07f;

float FromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

// A GSList stores untyped pointers, so the caller must name the true element type; nothing checks
// it. A null list is an empty one.
template <class Element, class Visitor>
void ForEach(const GSList* list, Visitor visit) {
    for (; list; list = list->next) visit(*static_cast<const Element*>(list->data));
}

/// Widens `rect` when `next` carries straight on from it.
bool TryExtend(Rect& rect, const Rect& next) {
    // Summing advances leaves small rounding errors in x, so a gap of 0.005 still joins. The y
    // values must match exactly, which keeps pieces of different lines apart.
    constexpr float kTolerance = 0.01f;
    if (rect.min.y != next.min.y || std::abs(rect.max.x - next.min.x) > kTolerance) return false;
    rect.max.x = next.max.x;
    return true;
}

// `index` must be the first byte of a UTF-8 character, since the length is read from that byte. An
// "é" comes back as two bytes.
std::string CharacterAt(const std::string& text, std::size_t index) {
    const char* start = text.c_str() + index;
    return text.substr(index, g_utf8_next_char(start) - start);
}

}  // namespace

std::shared_ptr<const TextLayout> TextShaper::Shape(std::string_view markup, const TextStyle& style,
                                                    float maxWidth) {
    TextShaper shaper(markup, style);
    shaper.Arrange(maxWidth);
    return std::make_shared<const TextLayout>(std::move(shaper.layout_));
}

TextShaper::TextShaper(std::string_view markup, const TextStyle& style)
    : style_(style), text_(RichText::Parse(markup, style)) {
    layout_.text_ = text_.text;
    layout_.align_ = style.align;
    layout_.glyphs_.reserve(text_.text.size());
}

void TextShaper::Arrange(float maxWidth) {
    PangoLayout* pango = SetUpPango(text_, style_, maxWidth);
    const GSList* lines = pango_layout_get_lines_readonly(pango);
    layout_.truncated_ = pango_layout_is_ellipsized(pango);

    Vec2& size = layout_.size_;
    ForEach<PangoLayoutLine>(lines, [&](const PangoLayoutLine& line) {
        const LineMetrics metrics = Measure(line);
        // The widest line sets the width, and the heights add up. Widths 80 and 120 at height 20
        // give 120 by 40.
        size = {std::max(size.x, metrics.width), size.y + metrics.height};
    });

    // Y grows upwards, so the first line hangs from the top and the last one ends at 0. In the
    // example above the bottoms are 20 and 0, and centring starts the first line at x 20.
    float bottom = size.y;
    ForEach<PangoLayoutLine>(lines, [&](const PangoLayoutLine& line) {
        const auto [width, height, baseline] = Measure(line);
        bottom -= height;
        // The line must be in the list before AddLine runs, because the methods below it write to
        // or read from `lines_.back()`.
        layout_.lines_.push_back({.bottom = bottom, .height = height});
        pen_ = {AlignedOffset(style_.align, size.x - width), bottom + baseline};
        AddLine(line);
    });
    std::ranges::copy(text_.undefinedNames, std::back_inserter(layout_.missing_));
}

// The largest span scales the whole line; starting from the style's size keeps small spans from
// shrinking it and gives an empty line its usual height. At size 14 the usual height is
// round(18.9) = 19, and a span of size 28 doubles it to 38, with the baseline at 19 - 10.19 =
// 8.81. The style's size must not be 0, as it divides.
TextShaper::LineMetrics TextShaper::Measure(const PangoLayoutLine& line) const {
    float width = 0;
    float largest = style_.size;
    ForEach<PangoGlyphItem>(line.runs, [&](const PangoGlyphItem& run) {
        width += FromPango(pango_glyph_string_get_width(run.glyphs));
        largest = std::max(largest, SpanAt(run.item->offset).size);
    });
    const float usual =
        style_.lineHeight > 0 ? style_.lineHeight : std::round(style_.size * kDefaultLineHeight);
    const float height = usual * largest / style_.size;
    return {width, height, height / 2 - largest * kHalfCapHeight};
}

void TextShaper::AddLine(const PangoLayoutLine& line) {
    ForEach<PangoGlyphItem>(line.runs, [this](const PangoGlyphItem& run) { AddRun(run); });
    // A closing stop marks the x after the last character. It also gives an empty line its one
    // stop.
    layout_.lines_.back().stops.push_back({static_cast<std::size_t>(line.start_index + line.length), pen_.x});
}

void TextShaper::AddRun(const PangoGlyphItem& run) {
    const PangoAnalysis& analysis = run.item->analysis;
    const bool isEllipsis = analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS;
    const std::uint16_t face = analysis.font ? fonts::FaceOf(analysis.font) : 0;
    auto& stops = layout_.lines_.back().stops;

    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
        // Pango counts clusters from the start of the item, so the item's offset is added to get a
        // byte index into the whole text.
        const auto index = static_cast<std::size_t>(run.item->offset) +
                           static_cast<std::size_t>(run.glyphs->log_clusters[i]);
        const RichText::Span& span = SpanAt(index);
        const float advance = FromPango(glyph.geometry.width);
        // Glyphs of one cluster, such as a letter and its accent, share an index and get a single
        // stop, at the x of the first.
        if (stops.empty() || stops.back().index != index) stops.push_back({index, pen_.x});

        // An ellipsis takes its index from the text, which may lie in a sprite's span. Without the
        // second test the picture would be drawn in place of the dots.
        if (span.sprite && !isEllipsis) {
            AddSprite(span, advance);
        } else if (glyph.glyph != PANGO_GLYPH_EMPTY) {
            // A font's first glyph is the box that stands for a character it lacks.
            const bool missing = glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG;
            if (missing) layout_.missing_.push_back(CharacterAt(text_.text, index));
            // Pango's y offsets point down and the layout's point up, hence the minus sign.
            const Vec2 origin =
                pen_ + Vec2(FromPango(glyph.geometry.x_offset), -FromPango(glyph.geometry.y_offset));
            if (analysis.font)
                layout_.glyphs_.push_back({face, missing ? 0 : glyph.glyph, span.size, origin, span.color});
        }
        // Decorate takes the pen as the glyph's left edge, so it has to run before the pen
        // advances.
        Decorate(span, advance);
        pen_.x += advance;
    }
}

void TextShaper::AddSprite(const RichText::Span& span, float advance) {
    const auto& [sprite, tint] = *span.sprite;
    const float side = span.size * kInlineSpriteSize;
    const Rect rect = Rect::Around(pen_ + Vec2(advance / 2, span.size * kHalfCapHeight), Vec2(side));
    // Icons follow the text colour, while other sprites keep their own colours under plain white.
    // A tint that is set overrides both.
    const auto untinted = sprite.GetKind() == Sprite::Kind::Icon ? span.color : Color{1, 1, 1, 1};
    layout_.pictures_.push_back({sprite, rect, tint ? tint : untinted});
}

void TextShaper::Decorate(const RichText::Span& span, float advance) {
    if (span.underline) {
        auto& underlines = layout_.underlines_;
        const Rect rect = Rect::FromSize({pen_.x, pen_.y - span.size * kUnderlineDrop},
                                         {advance, span.size * kUnderlineThickness});
        const auto color = span.underlineColor ? span.underlineColor : span.color;
        // Underlines arrive glyph by glyph and grow the last rectangle while the colour and height
        // stay the same. A new font size shifts y, so it starts a new one.
        if (underlines.empty() || underlines.back().color != color ||
            !TryExtend(underlines.back().rect, rect)) {
            underlines.push_back({rect, color});
        }
    }
    if (!span.link.empty()) {
        auto& links = layout_.links_;
        // The area spans the line's full height, not the glyph's. A link that wraps gets one
        // rectangle per line, all with the same id.
        const Rect rect =
            Rect::FromSize({pen_.x, layout_.lines_.back().bottom}, {advance, layout_.lines_.back().height});
        if (links.empty() || links.back().id != span.link || !TryExtend(links.back().rect, rect)) {
            links.push_back({span.link, rect});
        }
    }
}

// Finds the first span whose end lies beyond `index`, so spans must be sorted and their ends are
// exclusive. With ends 5 and 9, index 4 gives the first span and 5 the second; 9 falls back to the
// last. There must be at least one span.
const RichText::Span& TextShaper::SpanAt(std::size_t index) const {
    const auto span = std::ranges::upper_bound(text_.spans, index, {}, &RichText::Span::end);
    return span == text_.spans.end() ? text_.spans.back() : *span;
}

}  // namespace engine
