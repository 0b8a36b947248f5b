/*
 * Measures elements and places their children in rows, columns, stacks and grids. NaturalWidth and
 * HeightFor measure, keeping their results until Invalidate drops them. EnsureArranged calls
 * ArrangeChildren only when the arrangement is out of date, and each child gets its corner and
 * size through Place. A child whose size changes is then out of date itself, but arranges its own
 * children only when something asks.
 */
#include <numeric>

#include "engine/ui/Element.h"

// Measuring goes up the tree: first widths, then heights for a given width. Arranging goes down it.
namespace ui {
namespace {

float Shift(Align align, float spare) {
    // A negative `spare` lets a child stick out: 120 centred in 100 starts at -10.
    return align == Align::Center ? spare / 2 : align == Align::End ? spare : 0;
}

float Gaps(const Layout& layout, std::size_t count) {
    // Three children with a gap of 8 need 16. The test for 0 keeps the unsigned `count - 1` from
    // wrapping round.
    return count > 0 ? layout.gap * static_cast<float>(count - 1) : 0;
}

float Limited(const Layout& layout, int axis, float length) {
    // The minimum is applied last, so it wins over a smaller maximum.
    return std::max(std::min(length, layout.maxSize[axis]), layout.minSize[axis]);
}

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

/// Shares what the other children leave of `room` among those that grow.
void ShareOut(const std::vector<Element*>& children, int axis, float room, std::vector<float>& lengths) {
    float shares = 0;
    for (const Element* child : children) shares += child->GetLayout().grow;
    const float spare = std::max(room - Sum(lengths), 0.0f);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Layout& layout = children[i]->GetLayout();
        // A spare of 100 and grows of 1 and 3 add 25 and 75. What a maximum cuts off one child is
        // not passed on to the others.
        if (layout.grow > 0) lengths[i] = Limited(layout, axis, lengths[i] + spare * layout.grow / shares);
    }
}

}  // namespace

float Element::NaturalWidth() {
    // A fixed width is taken as it stands, without the limits.
    if (layout_.width) return *layout_.width;
    if (!naturalWidth_)
        naturalWidth_ = Limited(layout_, 0, std::ceil(ContentWidth()) + layout_.padding.Sum().x);
    return *naturalWidth_;
}

float Element::HeightFor(float width) {
    if (layout_.height) return *layout_.height;
    // Remembers one width (x) with its height (y); asking for another width measures again and
    // replaces it.
    if (!measured_ || measured_->x != width) {
        const Vec2 padding = layout_.padding.Sum();
        measured_ = Vec2(width, Limited(layout_, 1, ContentHeight(width - padding.x) + padding.y));
    }
    return measured_->y;
}

float Element::WidthIn(float room, Align align) {
    if (layout_.width) return *layout_.width;
    // The child's own `alignX` goes before the parent's. Stretching takes all the room, anything
    // else at most the natural width.
    return Limited(layout_, 0,
                   layout_.alignX.value_or(align) == Align::Stretch ? room : std::min(NaturalWidth(), room));
}

float Element::ContentWidth() {
    // A grid asks for one column only; how many it gets follows from the width it is given.
    if (layout_.flow == Flow::Grid) return layout_.cellWidth;
    float sum = Gaps(layout_, FlowChildren().size());
    float widest = 0;
    for (Element* child : FlowChildren()) {
        sum += child->NaturalWidth();
        widest = std::max(widest, child->NaturalWidth());
    }
    return layout_.flow == Flow::Row ? sum : widest;
}

float Element::ContentHeight(float width) {
    if (layout_.flow == Flow::Grid) {
        // Measuring a grid also places its children, here without the padding, so they must be
        // arranged again before they are drawn.
        arranged_ = false;
        return ArrangeGrid({}, width);
    }
    const std::vector<Element*>& children = FlowChildren();
    // In a row the widths have to be shared out first, because a child's height depends on the
    // width it ends up with.
    const std::vector<float> widths = layout_.flow == Flow::Row ? RowWidths(width) : std::vector<float>();
    float sum = Gaps(layout_, children.size());
    float tallest = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float height =
            children[i]->HeightFor(widths.empty() ? children[i]->WidthIn(width, layout_.align) : widths[i]);
        sum += height;
        tallest = std::max(tallest, height);
    }
    return layout_.flow == Flow::Column ? sum : tallest;
}

std::vector<float> Element::RowWidths(float width) {
    const std::vector<Element*>& children = FlowChildren();
    const float room = width - Gaps(layout_, children.size());
    std::vector<float> widths;
    float flexible = 0;
    for (Element* child : children) {
        const Layout& layout = child->layout_;
        // A growing child starts from its minimum and gets its part of the spare room in ShareOut.
        widths.push_back(layout.grow > 0 ? layout.minSize.x : child->NaturalWidth());
        // Sums up how much the children can give away before they reach their minimums.
        if (!layout.width) flexible += widths.back() - layout.minSize.x;
    }
    // Where they do not fit, those without a fixed width give way in proportion.
    const float excess = std::min(Sum(widths) - room, flexible);
    // Widths of 100 and 60 with minimums of 20, in a room of 130, have an excess of 30 and 120 to
    // give: they lose 20 and 10. As the excess is at most `flexible`, the division is never by
    // zero.
    for (std::size_t i = 0; excess > 0 && i < children.size(); ++i) {
        const Layout& layout = children[i]->layout_;
        if (!layout.width) widths[i] -= excess * (widths[i] - layout.minSize.x) / flexible;
    }
    ShareOut(children, 0, room, widths);
    return widths;
}

void Element::Place(Element& child, Vec2 corner, Vec2 size) {
    child.corner_ = corner;
    child.SetSize(size);
}

void Element::SetSize(Vec2 size) {
    // A new corner alone changes nothing inside, because children are placed relative to their
    // parent.
    if (std::exchange(size_, size) != size) arranged_ = false;
}

void Element::EnsureArranged() {
    if (arranged_) return;
    ArrangeChildren(size_);
    arranged_ = true;
}

void Element::ArrangeChildren(Vec2 size) {
    const Vec2 corner(layout_.padding.left, layout_.padding.top);
    const Vec2 room = size - layout_.padding.Sum();
    if (layout_.flow == Flow::Row) ArrangeRow(corner, room);
    if (layout_.flow == Flow::Column) ArrangeColumn(corner, room);
    if (layout_.flow == Flow::Grid) ArrangeGrid(corner, room.x);
    for (Element* child : Children()) {
        // Floating children are placed against the whole element, padding included, whatever the
        // flow.
        if (child->layout_.floats) {
            ArrangeStacked(*child, {}, size);
        } else if (layout_.flow == Flow::Stack) {
            ArrangeStacked(*child, corner, room);
        }
    }
}

void Element::ArrangeStacked(Element& child, Vec2 corner, Vec2 room) {
    const Layout& layout = child.layout_;
    // Without an alignment of its own, a child of fixed width is centred and another fills the
    // room; the same goes for heights.
    const Align alignX = layout.alignX.value_or(layout.width ? Align::Center : Align::Stretch);
    const Align alignY = layout.alignY.value_or(layout.height ? Align::Center : Align::Stretch);
    const float width = child.WidthIn(room.x, Align::Stretch);
    const float height = layout.height              ? *layout.height
                         : alignY == Align::Stretch ? Limited(layout, 1, room.y)
                                                    : std::min(child.HeightFor(width), room.y);
    Place(child, corner + Vec2(Shift(alignX, room.x - width), Shift(alignY, room.y - height)),
          {width, height});
}

void Element::ArrangeRow(Vec2 corner, Vec2 room) {
    const std::vector<float> widths = RowWidths(room.x);
    float x = Shift(layout_.justify, room.x - Sum(widths) - Gaps(layout_, widths.size()));
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // RowWidths has just brought `flowChildren_` up to date, and its widths are in the same
        // order.
        Element& child = *flowChildren_[i];
        const Align align = child.layout_.alignY.value_or(layout_.align);
        const float height =
            align == Align::Stretch && !child.layout_.height ? room.y : child.HeightFor(widths[i]);
        Place(child, corner + Vec2(x, Shift(align, room.y - height)), {widths[i], height});
        x += widths[i] + layout_.gap;
    }
}

void Element::ArrangeColumn(Vec2 corner, Vec2 room) {
    const std::vector<Element*>& children = FlowChildren();
    std::vector<float> heights;
    heights.reserve(children.size());
    for (Element* child : children) {
        const Layout& layout = child->layout_;
        // A growing child starts from its minimum height, and its content is not measured.
        heights.push_back(layout.grow > 0 ? layout.minSize.y
                                          : child->HeightFor(child->WidthIn(room.x, layout_.align)));
    }
    const float available = room.y - Gaps(layout_, children.size());
    // Only adds height: unlike in a row, children that do not fit keep what they have.
    ShareOut(children, 1, available, heights);

    // Something is left to shift by only where growing children have not used up the room.
    float y = Shift(layout_.justify, available - Sum(heights));
    for (std::size_t i = 0; i < children.size(); ++i) {
        Element& child = *children[i];
        const float width = child.WidthIn(room.x, layout_.align);
        Place(child, corner + Vec2(Shift(child.layout_.alignX.value_or(layout_.align), room.x - width), y),
              {width, heights[i]});
        y += heights[i] + layout_.gap;
    }
}

int Element::GridColumns(float width) const {
    // Each column but the last brings a gap, hence the gap added to the width: 350 with cells of
    // 100 and gaps of 10 gives 360 / 110, so 3 columns. The limits keep out a division by zero and
    // a grid without columns.
    return std::max(static_cast<int>((width + layout_.gap) / std::max(layout_.cellWidth + layout_.gap, 1.0f)),
                    1);
}

float Element::ArrangeGrid(Vec2 corner, float width) {
    const std::span<Element* const> children = FlowChildren();
    const auto columns = static_cast<std::size_t>(GridColumns(width));
    // Cells widen to fill the row: 350 less two gaps of 10, over 3 columns, makes 110 each.
    const float cell = (width - Gaps(layout_, columns)) / static_cast<float>(columns);
    float y = 0;
    for (std::size_t first = 0; first < children.size(); first += columns) {
        // The last row may be shorter; its cells keep the same width.
        const auto row = children.subspan(first, std::min(columns, children.size() - first));
        float height = 0;
        // The tallest child sets the height of the whole row.
        for (Element* child : row) height = std::max(height, child->HeightFor(cell));
        float x = 0;
        for (Element* child : row)
            Place(*child, corner + Vec2(std::exchange(x, x + cell + layout_.gap), y), {cell, height});
        y += height + layout_.gap;
    }
    // Takes off the gap after the last row; without children the result would be negative, so it
    // is held at 0.
    return std::max(y - layout_.gap, 0.0f);
}

}  // namespace ui
