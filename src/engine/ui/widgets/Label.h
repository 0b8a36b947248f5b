#pragma once

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Element.h"

namespace ui {

/// Rich text. One that does not wrap is set a little smaller where it does not fit, and only then cut short.
class Label : public Element {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    const engine::TextStyle& Style() const { return style_; }
    void SetStyle(const engine::TextStyle& style);

    /// The id of the link under the pointer; empty when there is none.
    std::string LinkUnderPointer();
    /// As it is drawn now.
    const engine::TextLayout& Shaped();

    /// For when the language or the named styles have changed.
    void Reshape();

private:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void Paint(engine::Painter& painter, const Rect& rect, Color color) override;
    const engine::TextLayout& ShapedFor(float width);

    std::string text_;
    engine::TextStyle style_ = font::kBody;
    std::shared_ptr<const engine::TextLayout> shaped_;
    float shapedWidth_ = 0;
};

}  // namespace ui
