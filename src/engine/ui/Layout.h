#pragma once

#include <limits>
#include <optional>

#include "engine/math/Math.h"

namespace ui {

/// How an element places its children. In a stack they all share its whole area.
enum class Flow { Stack, Row, Column, Grid };

/// Start is the left or the top.
enum class Align { Start, Center, End, Stretch };

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    engine::Vec2 Sum() const { return {left + right, top + bottom}; }
};

struct Layout {
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    // How it places its children.
    Flow flow = Flow::Stack;
    Insets padding;
    float gap = 0;
    /// Along a row or column, when no child grows.
    Align justify = Align::Start;
    /// Across a row or column.
    Align align = Align::Stretch;
    /// A grid has as many columns of at least this width as fit.
    float cellWidth = 0;

    // How it is placed. Without a fixed size it takes that of its content.
    std::optional<float> width;
    std::optional<float> height;
    engine::Vec2 minSize{0};
    engine::Vec2 maxSize{kNoLimit};
    /// Its share of the room that is left over in a row or column.
    float grow = 0;
    /// Its place in a stack, or across a row or column in place of the parent's choice.
    std::optional<Align> alignX;
    std::optional<Align> alignY;
    /// Takes no room, and is placed over its parent as in a stack.
    bool floats = false;
};

}  // namespace ui
