/*
 * Turns one stored string into one or two text layouts. The form decides how Name and Body cut it
 * up, and Shape lays both out for a width and keeps the result until the width, text, style or
 * form changes. Measuring the height, painting and finding links go through Shape first, as
 * `body_` is empty after Reshape.
 */
#include "engine/ui/widgets/Label.h"

namespace ui {
namespace {

using engine::TextLayout;
using engine::TextStyle;

/// What stands between the name and the value; empty when the text is no pair.
std::string_view SeparatorIn(std::string_view text) {
    // The order matters: "a - b: c" is split at the colon.
    for (const std::string_view separator : {": ", " - "}) {
        if (text.find(separator) != std::string_view::npos) return separator;
    }
    return {};
}

constexpr float kPairGap = 8;
/// Positions are fractions of a unit, and rounding must not cost a text its last letter.
constexpr float kSlack = 0.5f;

float WidthOf(std::string_view text, const TextStyle& style) {
    return TextLayout::Create(text, style)->Size().x;
}

TextStyle Shrunk(TextStyle style, float natural, float room) {
    constexpr float kSmallest = 0.7f;
    if (natural <= room + kSlack) return style;
    // For size 16, natural 200 and room 150 the factor is 0.735 and the size 11.5, rounded down to
    // a half. With room 100 the factor stops at 0.7, so the text stays too wide and is left to be
    // cut.
    const float factor = std::max(room / natural * 0.98f, kSmallest);
    style.size = std::floor(style.size * factor * 2) / 2;
    style.tracking *= factor;
    return style;
}

std::string_view AfterSprites(std::string_view text) {
    while (text.starts_with("<sprite") && text.find('>') != std::string_view::npos) {
        // When nothing follows the tag the search gives npos, and min turns that into an empty
        // text.
        text.remove_prefix(std::min(text.find_first_not_of(' ', text.find('>') + 1), text.size()));
    }
    return text;
}

}  // namespace

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Reshape();
}

void Label::SetStyle(const TextStyle& style) {
    style_ = style;
    Reshape();
}

void Label::SetForm(Form form) {
    form_ = form;
    Reshape();
}

void Label::Reshape() {
    // Dropping `body_` is enough, as Shape tests that one and makes `name_` anew along with it.
    body_.reset();
    Invalidate();
}

std::string_view Label::Name() const {
    // Searching for an empty separator gives 0, so a Pair without one has no name and is set as
    // plain text.
    return std::string_view(text_).substr(0, form_ == Form::Pair ? text_.find(SeparatorIn(text_)) : 0);
}

std::string_view Label::Body() const {
    // Line breaks at the end would only push the words off centre.
    const std::string_view text = std::string_view(text_).substr(0, text_.find_last_not_of('\n') + 1);
    if (form_ == Form::WithoutIcons) return AfterSprites(text);
    const std::string_view separator = form_ == Form::Whole ? std::string_view() : SeparatorIn(text_);
    // For "Price: 5" this starts at 5 + 2 = 7. Separators end in a space, so stripping the line
    // breaks cannot cut into one.
    return text.substr(text_.find(separator) + separator.size());
}

TextStyle Label::BodyStyle() const {
    TextStyle style = style_;
    if (Name().empty()) return style;
    style.weight = std::max(style.weight, TextStyle::kSemibold);
    style.tabularFigures = true;
    style.align = engine::TextAlign::Right;
    return style;
}

float Label::ContentWidth() {
    return WidthOf(Body(), BodyStyle()) + (Name().empty() ? 0 : WidthOf(Name(), style_) + kPairGap);
}

float Label::ContentHeight(float width) {
    Shape(width);
    return body_->Size().y;
}

void Label::Shape(float width) {
    if (body_ && width == shapedWidth_) return;
    shapedWidth_ = width;
    // For a pair this is name, gap and value together, so the value shrinks too when the pair does
    // not fit. A wrapping text counts as 0 and keeps its size.
    const float natural = style_.wrap ? 0 : ContentWidth();
    const float room = std::max(width, 0.0f) + kSlack;
    body_ = TextLayout::Create(Body(), Shrunk(BodyStyle(), natural, width), room);
    name_.reset();
    if (Name().empty()) return;
    // The value is served first: at width 200 with a value of 60, the name gets 200.5 - 60 - 8 =
    // 132.5.
    const float left = std::max(room - body_->Size().x - kPairGap, 0.0f);
    name_ = TextLayout::Create(Name(), Shrunk(style_, WidthOf(Name(), style_), left - kSlack), left);
}

// The reference holds only until the text is shaped again; Pieces hands out shared pointers
// instead.
const TextLayout& Label::Shaped() {
    Shape(Inside(CanvasRect()).Width());
    return *body_;
}

std::vector<Label::Piece> Label::Pieces() {
    const Rect rect = Inside(CanvasRect());
    Shape(rect.Width());
    std::vector<Piece> pieces{{body_, body_->OriginIn(rect)}};
    if (name_) pieces.push_back({name_, name_->OriginIn(rect)});
    return pieces;
}

void Label::Paint(engine::Painter& painter, const Rect& rect, Color color) {
    const Rect inside = Inside(rect);
    Shape(inside.Width());
    if (name_) painter.Text(*name_, name_->OriginIn(inside), nameInk);
    painter.Text(*body_, body_->OriginIn(inside), color);
}

std::string Label::LinkUnderPointer() {
    for (const Piece& piece : Pieces()) {
        const std::string_view link = piece.text->LinkAt(Pointer() - piece.origin);
        if (!link.empty()) return std::string(link);
    }
    return {};
}

bool Label::IsSolid() const {
    return Element::IsSolid() || !onLinkClick.IsEmpty() || !onLinkHover.IsEmpty();
}

// Beside its links the press belongs to whatever holds the label.
bool Label::TakesPresses() const {
    // Relies on OnHover for `hoveredLink_`, which is set only while a link signal has listeners.
    return Element::TakesPresses() || !hoveredLink_.empty();
}

void Label::OnHover(bool hovered) {
    if (onLinkClick.IsEmpty() && onLinkHover.IsEmpty()) return;
    const std::string link = hovered ? LinkUnderPointer() : "";
    // Moving about within one link emits nothing.
    if (std::exchange(hoveredLink_, link) != link) onLinkHover.Emit(link);
}

void Label::OnClick() {
    Element::OnClick();
    if (const std::string link = LinkUnderPointer(); !link.empty()) onLinkClick.Emit(link);
}

}  // namespace ui
