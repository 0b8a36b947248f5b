#pragma once

#include "engine/render/text/TextLayout.h"
#include "engine/ui/widgets/Button.h"

namespace ui {

/// One line of typed text, with a caret, a selection, the clipboard and the input method.
class TextField : public Selectable {
public:
    bool isPassword = false;
    /// Lets the player type only digits and the minus sign.
    bool isNumeric = false;
    /// Shown while the field is empty.
    engine::Handle<Element> placeholder;
    /// Also when the text is changed from code.
    engine::Signal<const std::string&> onValueChanged;
    engine::Signal<> onSubmit;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);

private:
    void Update() override;
    void OnDisable() override;
    void Paint(engine::Painter& painter, const Rect& rect, Color color) override;
    void OnPress(bool down) override;
    bool OnDrag(Vec2 start, Vec2 step) override;
    void OnFocus(bool focused) override;
    void OnSubmit() override { onSubmit.Emit(); }
    bool OnStep(Vec2 direction) override;
    bool TakesText() const override { return true; }

    void HandleShortcuts();
    void MoveCaret(std::size_t index);
    void ReplaceSelection(std::string_view typed);
    std::size_t Neighbour(std::size_t index, int direction) const;
    std::size_t IndexUnderPointer();
    std::string Shown(std::string_view text) const;
    std::shared_ptr<const engine::TextLayout> Shape(std::string_view text) const;
    float WidthUpTo(std::size_t index) const;

    std::string text_;
    /// Byte offsets. The selection lies between the two.
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    float scroll_ = 0;
};

}  // namespace ui
