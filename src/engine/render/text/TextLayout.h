#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/image/Sprite.h"
#include "engine/render/text/TextStyle.h"

namespace engine {

/// A text shaped and broken into lines, ready to be measured, hit-tested and drawn at any scale. It needs
/// no window. Points and rectangles count from the bottom left corner of its own box, y up. Main thread only.
class TextLayout {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    struct Glyph {
        /// An index into the process's table of font faces.
        std::uint16_t face = 0;
        std::uint32_t index = 0;
        float size = 0;
        /// The pen's place on the baseline.
        Vec2 origin{};
        /// None takes the colour that the text is drawn in.
        std::optional<Color> color;
    };
    struct Picture {
        Sprite sprite;
        Rect rect;
        std::optional<Color> color;
    };
    struct Underline {
        Rect rect;
        std::optional<Color> color;
    };

    /// Recent layouts are cached, so asking again for the same text costs a look-up; so does asking for
    /// another width that the text fits into.
    static std::shared_ptr<const TextLayout> Create(std::string_view text, const TextStyle& style,
                                                    float maxWidth = kUnbounded);
    /// How many texts have really been shaped since the process started.
    static std::size_t ShapedCount();

    /// The widest line by the height of all lines. An empty text is one line high.
    Vec2 Size() const { return size_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    /// Whether an ellipsis hides some of it.
    bool IsTruncated() const { return truncated_; }
    /// The text without its tags; the indexes below are byte offsets into it.
    const std::string& Text() const { return text_; }
    /// Characters that no installed font has, then the names of undefined styles and sprites.
    const std::vector<std::string>& Missing() const { return missing_; }

    /// Where its bottom left corner goes to sit in `box`: aligned as its style says, centred in height.
    Vec2 OriginIn(const Rect& box) const;

    /// The id of the link at this point; empty when there is none.
    std::string_view LinkAt(Vec2 point) const;
    /// The first stretch of the link with this id.
    std::optional<Rect> LinkRect(std::string_view id) const;

    /// The caret position nearest to a point.
    std::size_t IndexAt(Vec2 point) const;
    /// A rectangle of no width and the line's height, before the character at `index`.
    Rect CaretRect(std::size_t index) const;
    /// One character (with its accents) to either side, stopping at the ends.
    std::size_t NextIndex(std::size_t index) const;
    std::size_t PreviousIndex(std::size_t index) const;

    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    const std::vector<Picture>& Pictures() const { return pictures_; }
    const std::vector<Underline>& Underlines() const { return underlines_; }

private:
    friend class TextShaper;

    struct CaretStop {
        std::size_t index = 0;
        float x = 0;
    };
    struct Line {
        float bottom = 0;
        float height = 0;
        /// Never empty: the last one is the end of the line.
        std::vector<CaretStop> stops;
    };
    struct Link {
        std::string id;
        Rect rect;
    };

    std::string text_;
    Vec2 size_{};
    TextAlign align_ = TextAlign::Left;
    bool truncated_ = false;
    std::vector<Line> lines_;
    std::vector<Glyph> glyphs_;
    std::vector<Picture> pictures_;
    std::vector<Underline> underlines_;
    std::vector<Link> links_;
    std::vector<std::string> missing_;
};

}  // namespace engine
