/*
 * Hands out shared, finished layouts and answers questions about where things lie in them. Create
 * goes through a process-wide cache, which calls TextShaper only when it has no entry for the same
 * text, style and width. The queries read the lines, links and caret stops of a layout without
 * changing it, so one layout can serve many callers.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/render/text/RichText.h"
#include "engine/render/text/TextShaper.h"

namespace engine {
namespace {

/// A label that is given its own width back must fit, whatever rounding did to that width on the way.
constexpr float kFitTolerance = 0.05f;

/// Remembers recent layouts in two generations: when the young one is full it becomes the old one, and
/// whatever was not asked for in the meantime is dropped.
class LayoutCache {
public:
    using Layout = std::shared_ptr<const TextLayout>;

    // Stale entries go first, so nothing shaped under older definitions is found and the young
    // generation has room for one more. A hit in the old generation is entered in the young one
    // too, which carries it past the next swap.
    Layout Get(std::string_view text, const TextStyle& style, float maxWidth) {
        DropStale();
        if (Layout layout = Find(young_, text, style, maxWidth)) return layout;
        Layout layout = Find(old_, text, style, maxWidth);
        if (!layout) {
            layout = TextShaper::Shape(text, style, maxWidth);
            ++shapedCount_;
        }
        young_.emplace(text, Entry{style, maxWidth, layout});
        return layout;
    }

    std::size_t ShapedCount() const { return shapedCount_; }

private:
    static constexpr std::size_t kGenerationSize = 4096;

    struct Entry {
        TextStyle style;
        float maxWidth;
        Layout layout;
    };
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Generation = std::unordered_multimap<std::string, Entry, Hash, std::equal_to<>>;

    // One text may have several entries, one for each style and width it was asked for; widths
    // must match exactly.
    static Layout Find(const Generation& generation, std::string_view text, const TextStyle& style,
                       float maxWidth) {
        for (auto [item, end] = generation.equal_range(text); item != end; ++item) {
            const Entry& entry = item->second;
            if (entry.maxWidth == maxWidth && entry.style == style) return entry.layout;
        }
        return nullptr;
    }

    void DropStale() {
        if (textGeneration_ != TextGeneration()) {
            textGeneration_ = TextGeneration();
            young_.clear();
            old_.clear();
        }
        // Neither generation grows past 4096 entries, so at most 8192 are kept. A dropped layout
        // lives on while a caller still holds it.
        if (young_.size() >= kGenerationSize) old_ = std::exchange(young_, {});
    }

    Generation young_;
    Generation old_;
    int textGeneration_ = 0;
    std::size_t shapedCount_ = 0;
};

LayoutCache& TheCache() {
    static LayoutCache cache;
    return cache;
}

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::Create(std::string_view text, const TextStyle& style,
                                                     float maxWidth) {
    // Shaping without a limit first lets all widths that are large enough share one layout. A text
    // 100 wide keeps it at a limit of 99.96, as 100 does not exceed 100.01; at 80 it is shaped
    // again for 80.05.
    auto natural = TheCache().Get(text, style, kUnbounded);
    if (natural->size_.x > maxWidth + kFitTolerance)
        return TheCache().Get(text, style, maxWidth + kFitTolerance);
    return natural;
}

std::size_t TextLayout::ShapedCount() {
    return TheCache().ShapedCount();
}

Vec2 TextLayout::OriginIn(const Rect& box) const {
    return {box.min.x + AlignedOffset(align_, box.Width() - size_.x), box.Center().y - size_.y / 2};
}

std::string_view TextLayout::LinkAt(Vec2 point) const {
    const auto link =
        std::ranges::find_if(links_, [&](const Link& each) { return each.rect.Contains(point); });
    return link == links_.end() ? std::string_view() : link->id;
}

std::optional<Rect> TextLayout::LinkRect(std::string_view id) const {
    const auto link = std::ranges::find(links_, id, &Link::id);
    return link == links_.end() ? std::nullopt : std::optional(link->rect);
}

std::size_t TextLayout::IndexAt(Vec2 point) const {
    // This relies on lines being listed from the top down, and on there being at least one. The
    // last is left out of the search because finding nothing yields that very line, so a point
    // below the text lands there.
    const auto line = std::ranges::find_if(lines_.begin(), lines_.end() - 1,
                                           [&](const Line& each) { return point.y >= each.bottom; });
    return std::ranges::min(line->stops, {}, [&](CaretStop stop) { return std::abs(stop.x - point.x); })
        .index;
}

Rect TextLayout::CaretRect(std::size_t index) const {
    Rect caret;
    for (const Line& line : lines_) {
        for (const CaretStop stop : line.stops) {
            // The last match wins: where a line's end and the next line's start share an index,
            // the caret stands on the next line.
            if (stop.index <= index) caret = Rect::FromSize({stop.x, line.bottom}, {0, line.height});
        }
    }
    return caret;
}

std::size_t TextLayout::NextIndex(std::size_t index) const {
    // A character can take several bytes, so the step goes by caret stops: with stops at 0, 1 and
    // 4, the one after 1 is 4. Taking the minimum asks for no order among them.
    std::size_t next = text_.size();
    for (const Line& line : lines_) {
        for (const CaretStop stop : line.stops) {
            if (stop.index > index) next = std::min(next, stop.index);
        }
    }
    return next;
}

std::size_t TextLayout::PreviousIndex(std::size_t index) const {
    std::size_t previous = 0;
    for (const Line& line : lines_) {
        for (const CaretStop stop : line.stops) {
            if (stop.index < index) previous = std::max(previous, stop.index);
        }
    }
    return previous;
}

}  // namespace engine
