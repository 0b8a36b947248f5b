/*
 * Draws boxes, circles and shadows as one kind of shape: a rectangle in target pixels plus a pen
 * vertex that holds its radius, border, softness and ink. Each public call checks visibility,
 * fills in the pen and hands the shape on to be cut into quads. A small shape becomes a single
 * quad, while a large one becomes four strips around a plain middle, which is cheaper for each
 * pixel. Shadows use the same strips and leave the middle empty.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/paint/PaintBatch.h"
#include "engine/render/paint/Painter.h"

namespace engine {
namespace {

/// From this many pixels on, the inside of a box is worth a draw call of its own.
constexpr float kLargeArea = 12'000;
/// A smooth step this many blur radii wide comes closest to a Gaussian blur.
constexpr float kBlurSpread = 1.7f;
/// A round corner cuts no deeper into its box, along the diagonal, than this share of its radius.
constexpr float kCornerDepth = 0.3f;

}  // namespace

/// A rounded box in target pixels, from which quads can be cut.
struct Painter::Shape {
    // Makes room for the half of the fade that falls outside the edge: one pixel for a softness of
    // 1 or 1.4.
    Rect Bounds() const { return rect.Grown(std::ceil(pen.softness / 2)); }

    PaintQuad Cut(const Rect& part) const {
        const Vec2 min = part.min;
        const Vec2 max = part.max;
        return {At(min), At({max.x, min.y}), At(max), At({min.x, max.y})};
    }

    PaintVertex At(Vec2 position) const {
        PaintVertex vertex = pen;
        vertex.position = position;
        // Measured from the centre of the whole shape, not of the part, so that pieces cut from
        // one shape continue each other without a seam.
        vertex.local = position - rect.Center();
        return vertex;
    }

    Rect rect;
    PaintVertex pen;
};

void Painter::Fill(const Rect& rect, Color color, float radius) {
    Box(rect, {.fill = color, .radius = radius});
}

void Painter::Box(const Rect& rect, const BoxStyle& style) {
    const bool bordered = style.borderWidth > 0 && style.border.a > 0;
    if ((style.fill.a <= 0 && !bordered) || !IsVisible(rect)) return;
    Shape shape = MakeShape(SnapToPixels(rect), style.radius, style.fill);
    if (bordered) {
        shape.pen.border = Ink(style.border);
        // Whole pixels keep the border even on all sides, and a thin one does not vanish: 0.3
        // units at scale 1 gives 1 pixel.
        shape.pen.borderWidth = std::max(1.0f, std::round(style.borderWidth * state_.scale));
    }
    Paint(shape);
}

void Painter::Shadow(const Rect& box, float radius, const ShadowStyle& style) {
    const Rect cast{box.min + style.offset, box.max + style.offset};
    if (style.color.a <= 0 || !IsVisible(cast.Grown(style.blur))) return;
    Shape shape = MakeShape(SnapToPixels(cast), radius + style.blur / 2, style.color);
    shape.pen.softness = std::max(1.0f, style.blur * kBlurSpread * state_.scale);
    // The hole is drawn in from the box's edge so that no gap shows behind its round corners. A
    // radius of 12 at scale 1 gives 3.6 + 1, rounded up to 5 pixels.
    PaintAround(shape, SnapToPixels(box).Grown(-std::ceil(radius * kCornerDepth * state_.scale + 1)));
}

void Painter::Circle(Vec2 center, float radius, Color fill, Color border, float borderWidth) {
    const Rect rect{center - radius, center + radius};
    if (!IsVisible(rect)) return;
    // Unlike a box, a circle is not snapped, so it keeps its exact centre and size, and its edge
    // gets the wider softness.
    Shape shape = MakeShape(Rect(ToPixels(rect.min), ToPixels(rect.max)), radius, fill);
    shape.pen.softness = PaintVertex::kCurveSoftness;
    if (borderWidth > 0) {
        shape.pen.border = Ink(border);
        shape.pen.borderWidth = borderWidth * state_.scale;
    }
    Paint(shape);
}

Painter::Shape Painter::MakeShape(const Rect& pixels, float radius, Color fill) const {
    const Vec2 halfSize = pixels.Size() / 2.0f;
    return {pixels,
            {.halfSize = halfSize,
             .radius = std::min({radius * state_.scale, halfSize.x, halfSize.y}),
             .fill = Ink(fill)}};
}

void Painter::Paint(const Shape& shape) {
    if (shape.rect.IsEmpty()) return;
    // The middle must stay clear of corners, border and fade, because plain quads show none of
    // them. A radius of 8 with a border of 2 gives 5.4, so 6 pixels go from each side: 200 by 100
    // leaves 188 by 88, enough to split, but 100 by 100 leaves 88 by 88 and stays one quad.
    const float rim = shape.pen.radius * kCornerDepth + std::max(shape.pen.borderWidth, 0.0f) + 1;
    const Rect inside = shape.rect.Grown(-std::ceil(rim));
    if (inside.IsEmpty() || inside.Width() * inside.Height() < kLargeArea) {
        PaintSolid(shape.Cut(shape.Bounds()));
        return;
    }
    PaintAround(shape, inside);
    if (shape.pen.fill.a > 0) batch_->AddPlain(shape.Cut(inside), state_.clip);
}

void Painter::PaintAround(const Shape& shape, const Rect& hole) {
    const Vec2 min = shape.Bounds().min;
    const Vec2 max = shape.Bounds().max;
    // The strips below and above take the full width, and those beside the hole only its height,
    // so none overlap and translucent ink is not laid on twice. A hole whose far corner falls
    // short of its near one closes up, and the strips then cover the whole shape.
    const Vec2 holeMin = glm::clamp(hole.min, min, max);
    const Vec2 holeMax = glm::clamp(hole.max, holeMin, max);
    PaintSolid(shape.Cut({min, {max.x, holeMin.y}}));
    PaintSolid(shape.Cut({{min.x, holeMax.y}, max}));
    PaintSolid(shape.Cut({{min.x, holeMin.y}, {holeMin.x, holeMax.y}}));
    PaintSolid(shape.Cut({{holeMax.x, holeMin.y}, {max.x, holeMax.y}}));
}

}  // namespace engine
