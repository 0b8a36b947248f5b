/*
 * Edits one line of UTF-8 text held as bytes, with a caret and an anchor that mark the selection.
 * While the field has focus, Update turns keys, shortcuts and typed text into calls of MoveCaret
 * and ReplaceSelection, and the latter passes its result through SetText. Both offsets must stay
 * on character boundaries, which Neighbour finds. Paint settles the scroll offset that
 * IndexUnderPointer later uses to turn a pointer position back into an offset.
 */
#include "engine/ui/widgets/TextField.h"

#include <cctype>

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"

namespace ui {
namespace {

using engine::Input;
using engine::Key;

constexpr std::size_t kLongestText = 256;

bool ContinuesCharacter(char byte) {
    // In UTF-8 the second and later bytes of a character have 10 as their top bits.
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

// Neither the length limit nor the numeric filter applies here; they belong to ReplaceSelection.
// Setting the same text again leaves the caret alone and emits nothing.
void TextField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    caret_ = anchor_ = text_.size();
    if (placeholder) placeholder->Show(text_.empty());
    // Emits a copy, so a handler that sets the text again does not change the argument under the
    // other handlers.
    onValueChanged.Emit(std::string(text_));
}

void TextField::Update() {
    if (!HasFocus() || !IsInteractable()) return;
    auto& input = engine::Use<Input>();
    input.StartTextEntry(ScreenRect());
    if (input.IsHeld(Key::Control)) HandleShortcuts();
    if (input.WasTyped(Key::Home)) MoveCaret(0);
    if (input.WasTyped(Key::End)) MoveCaret(text_.size());
    if (input.WasTyped(Key::Backspace) || input.WasTyped(Key::Delete)) {
        // Without a selection, the neighbouring character is selected first, so one path deletes
        // both. At the end of the text the selection stays empty and nothing changes.
        if (anchor_ == caret_) anchor_ = Neighbour(caret_, input.WasTyped(Key::Delete) ? 1 : -1);
        ReplaceSelection("");
    }
    if (!input.TypedText().empty()) ReplaceSelection(input.TypedText());
}

void TextField::HandleShortcuts() {
    auto& input = engine::Use<Input>();
    // std::minmax returns references, so these two follow anchor_ and caret_ and must be read
    // before the selection changes.
    const auto [begin, end] = std::minmax(anchor_, caret_);
    const bool cut = input.WasPressed(Key::X);
    if ((cut || input.WasPressed(Key::C)) && begin < end && !isPassword) {
        input.SetClipboard(text_.substr(begin, end - begin));
        if (cut) ReplaceSelection("");
    }
    if (input.WasTyped(Key::V)) ReplaceSelection(input.Clipboard());
    if (input.WasPressed(Key::A)) {
        anchor_ = 0;
        caret_ = text_.size();
    }
}

void TextField::ReplaceSelection(std::string_view typed) {
    std::string added(typed);
    // Bytes are compared unsigned, so those of characters beyond ASCII pass the control-character
    // test. Pasted text goes through the same filter, which drops line breaks.
    std::erase_if(added, [this](unsigned char byte) {
        return isNumeric ? !std::isdigit(byte) && byte != '-' : byte < ' ';
    });
    // Input that was filtered away entirely must not delete the selection, whereas an empty
    // argument is a request to do so.
    if (added.empty() && !typed.empty()) return;
    const std::size_t begin = std::min(anchor_, caret_);
    std::string edited = std::string(text_).replace(begin, std::max(anchor_, caret_) - begin, added);
    // An edit that would be too long is refused whole, as cutting it could split a character.
    if (edited.size() > kLongestText) return;
    SetText(std::move(edited));
    // SetText puts the caret at the end, so it is placed again here. The minimum covers a handler
    // that has shortened the text meanwhile.
    caret_ = anchor_ = std::min(begin + added.size(), text_.size());
}

void TextField::MoveCaret(std::size_t index) {
    caret_ = index;
    if (!engine::Use<Input>().IsHeld(Key::Shift)) anchor_ = index;
}

std::size_t TextField::Neighbour(std::size_t index, int direction) const {
    do {
        if (index == (direction < 0 ? 0 : text_.size())) break;
        // Moves at least one byte, then on past continuation bytes: from 0 in a text holding just
        // a two-byte character, it goes to 1 and then 2. Reading at size() is allowed and yields a
        // zero byte, which ends the loop.
        direction < 0 ? --index : ++index;
    } while (ContinuesCharacter(text_[index]));
    return index;
}

bool TextField::OnStep(Vec2 direction) {
    const std::size_t next = Neighbour(caret_, direction.x < 0 ? -1 : 1);
    if (direction.x == 0 || (next == caret_ && anchor_ == caret_)) return false;
    MoveCaret(next);
    return true;
}

void TextField::OnPress(bool down) {
    Selectable::OnPress(down);
    if (down) MoveCaret(IndexUnderPointer());
}

bool TextField::OnDrag(Vec2 /*start*/, Vec2 /*step*/) {
    // The anchor stays where the press put it, so dragging selects.
    caret_ = IndexUnderPointer();
    return true;
}

void TextField::OnFocus(bool focused) {
    Selectable::OnFocus(focused);
    if (!focused) engine::Use<Input>().StopTextEntry();
}

void TextField::OnDisable() {
    engine::Use<Input>().StopTextEntry();
}

std::size_t TextField::IndexUnderPointer() {
    const float x = Pointer().x - CanvasRect().min.x - GetLayout().padding.left + scroll_;
    std::size_t index = 0;
    // Passes a character once the pointer is beyond its middle. With edges at 0, 10 and 20, an x
    // of 14 gives the first inner edge and 16 the second.
    while (index < text_.size() && (WidthUpTo(index) + WidthUpTo(Neighbour(index, 1))) / 2 < x)
        index = Neighbour(index, 1);
    return index;
}

std::string TextField::Shown(std::string_view text) const {
    if (!isPassword) return std::string(text);
    std::string dots;
    for (const char byte : text) dots += ContinuesCharacter(byte) ? "" : "•";
    return dots;
}

std::shared_ptr<const engine::TextLayout> TextField::Shape(std::string_view text) const {
    engine::TextStyle plain = font::kBody;
    plain.richText = false;
    return engine::TextLayout::Create(Shown(text), plain);
}

float TextField::WidthUpTo(std::size_t index) const {
    // A dot takes three bytes whatever it stands for, so the prefix is converted too, to get an
    // offset that fits the shaped text.
    return Shape(text_)->CaretRect(Shown(text_.substr(0, index)).size()).min.x;
}

void TextField::Paint(engine::Painter& painter, const Rect& rect, Color /*color*/) {
    const bool focused = HasFocus();
    painter.Box(rect, {color::kPanel, kControlRadius,
                       focused       ? color::kAccent
                       : IsHovered() ? color::kBorderHover
                                     : color::kBorder,
                       1});

    const std::string composing = focused ? engine::Use<Input>().Composition() : "";
    const auto shaped = Shape(std::string(text_).insert(caret_, composing));
    const Rect room = Inside(rect);
    const float caretX = WidthUpTo(caret_) + (composing.empty() ? 0 : Shape(composing)->Size().x);
    // Scrolls just enough to show the caret, without leaving empty room after the text. In a room
    // of 100 with text of 150, a caret at 150 gives 50; moving it to 20 then gives 20.
    scroll_ = std::max(std::min({scroll_, caretX, shaped->Size().x - room.Width()}),
                       std::max(caretX - room.Width(), 0.0f));

    const Vec2 origin = shaped->OriginIn(room) - Vec2(scroll_, 0);
    const auto span = [&](float from, float to) {
        return Rect(origin + Vec2(from, 0), origin + Vec2(to, shaped->Size().y));
    };
    // The extra 2 units keep the caret, 1.5 wide, visible at the right edge.
    painter.PushClip(room.Grown(2));
    if (focused && anchor_ != caret_) {
        painter.Fill(span(WidthUpTo(std::min(anchor_, caret_)), WidthUpTo(std::max(anchor_, caret_))),
                     color::kSelectedBorder);
    }
    painter.Text(*shaped, origin, color::kText);
    if (focused && std::fmod(engine::Time::Real(), 1.0) < 0.6)
        painter.Fill(span(caretX, caretX + 1.5f), color::kAccent);
    painter.Pop();
}

}  // namespace ui
