#pragma once

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Element.h"

namespace ui {

/// Rich text. One that does not wrap is set a little smaller where it does not fit, and only then cut short.
class Label : public Element {
public:
    /// How much of its text it shows. Text() is always the whole.
    enum class Form {
        Whole,
        Pair,       ///< Of "name: value" or "name - value", the name at the left and the value at the right.
        ValueOnly,  ///< What follows ": ", for a figure under a caption.
        WithoutIcons,  ///< Leaves out the sprites that it starts with, for a row that has its own icon.
    };

    /// A stretch of text as it is drawn.
    struct Piece {
        std::shared_ptr<const engine::TextLayout> text;
        /// Its bottom left corner on the canvas.
        Vec2 origin{0};
    };

    /// With the link's id. Hovering gives an empty one when the pointer leaves the link.
    engine::Signal<const std::string&> onLinkClick, onLinkHover;
    /// Of the name in a pair; the value has the element's ink.
    Color nameInk = color::kSecondary;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    const engine::TextStyle& Style() const { return style_; }
    void SetStyle(const engine::TextStyle& style);
    void SetForm(Form form);

    /// The id of the link under the pointer; empty when there is none.
    std::string LinkUnderPointer();
    /// As it is drawn now; of a pair, the value.
    const engine::TextLayout& Shaped();
    std::vector<Piece> Pieces();

    /// For when the language or the named styles have changed.
    void Reshape();

private:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Paint(engine::Painter& painter, const Rect& rect, Color color) override;
    bool TakesPresses() const override;
    bool IsSolid() const override;
    void OnHover(bool hovered) override;
    void OnClick() override;

    std::string_view Name() const;
    std::string_view Body() const;
    engine::TextStyle BodyStyle() const;
    void Shape(float width);

    std::string text_;
    engine::TextStyle style_ = font::kBody;
    Form form_ = Form::Whole;
    std::shared_ptr<const engine::TextLayout> body_, name_;
    float shapedWidth_ = 0;
    std::string hoveredLink_;
};

}  // namespace ui
