#include "engine/ui/widgets/Label.h"

namespace ui {

using engine::TextLayout;

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Reshape();
}

void Label::SetStyle(const engine::TextStyle& style) {
    style_ = style;
    Reshape();
}

void Label::Reshape() {
    shaped_.reset();
    Invalidate();
}

float Label::ContentWidth() {
    return TextLayout::Create(text_, style_)->Size().x;
}

float Label::ContentHeight(float width) {
    return ShapedFor(width).Size().y;
}

const TextLayout& Label::Shaped() {
    return ShapedFor(Size().x);
}

const TextLayout& Label::ShapedFor(float width) {
    constexpr float kSmallest = 0.7f;
    // Positions are fractions of a unit, and rounding must not cost a text its last letter.
    constexpr float kSlack = 0.5f;
    if (shaped_ && width == shapedWidth_) return *shaped_;

    engine::TextStyle style = style_;
    const float natural = style.wrap ? 0 : ContentWidth();
    if (natural > width + kSlack) {
        const float factor = std::max(width / natural * 0.98f, kSmallest);
        style.size = std::floor(style.size * factor * 2) / 2;
        style.tracking *= factor;
    }
    shaped_ = TextLayout::Create(text_, style, std::max(width, 0.0f) + kSlack);
    shapedWidth_ = width;
    return *shaped_;
}

void Label::Paint(engine::Painter& painter, const Rect& rect, Color color) {
    const TextLayout& shaped = ShapedFor(rect.Width());
    painter.Text(shaped, shaped.OriginIn(rect), color);
}

std::string Label::LinkUnderPointer() {
    return std::string(Shaped().LinkAt(Pointer() - Shaped().OriginIn(CanvasRect())));
}

}  // namespace ui
