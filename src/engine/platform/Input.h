#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/InputEvent.h"
#include "engine/scene/System.h"

namespace engine {

/// Mouse, touches, keys, gamepad and typed text as they stand in this frame; positions are screen pixels,
/// y up. Events are queued and take effect when a frame begins. One that would hide another, such as the
/// release of a very quick click, waits for the next frame, so every press is seen where it happened.
class Input : public System {
public:
    /// The first finger on the screen also moves the mouse and holds its left button.
    Vec2 MousePosition() const { return mousePosition_; }
    Vec2 MouseDelta() const { return mouseDelta_; }
    /// Wheel steps in this frame; y is positive away from the player.
    Vec2 Wheel() const { return wheel_; }
    /// Whether it was a finger, which cannot hover, that last moved the pointer.
    bool IsPointerTouch() const { return pointerIsTouch_; }
    /// A finger that lifts is listed for one last frame as Ended or Canceled.
    const std::vector<Touch>& Touches() const { return touches_; }

    /// Each takes a MouseButton, a Key or a PadButton. Pressed and Released hold for one frame.
    bool IsHeld(auto button) const { return held_[Slot(button)]; }
    bool WasPressed(auto button) const { return pressed_[Slot(button)]; }
    bool WasReleased(auto button) const { return released_[Slot(button)]; }
    /// Pressed, or repeating because it is held.
    bool WasTyped(Key key) const { return typed_[Slot(key)]; }
    /// -1 to 1 on both axes, y up, zero inside the dead zone.
    Vec2 Stick(PadStick stick) const { return sticks_.at(static_cast<std::size_t>(stick)); }

    /// UTF-8 typed in this frame. It follows any key of the same frame.
    const std::string& TypedText() const { return typedText_; }
    /// What the input method is composing, to be shown at the caret.
    const std::string& Composition() const { return composition_; }
    /// Switches the input method or on-screen keyboard on, beside `caret`; call again when the caret moves.
    void StartTextEntry(const Rect& caret) { textEntry_ = caret; }
    void StopTextEntry();
    const std::optional<Rect>& TextEntry() const { return textEntry_; }

    /// The system's clipboard, or a private one when there is no window.
    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    void Post(InputEvent event) { queue_.push_back(std::move(event)); }
    /// A test runs frames until this is false.
    bool HasQueuedEvents() const { return !queue_.empty(); }

    void MoveMouse(Vec2 position) { Post(input::MouseMoved{position}); }
    void Scroll(float steps) { Post(input::WheelTurned{{0, steps}}); }
    void Type(std::string text) { Post(input::TextTyped{std::move(text)}); }
    void Set(MouseButton button, bool down) { Post(input::MouseChanged{button, down}); }
    void Set(Key key, bool down) { Post(input::KeyChanged{key, down}); }
    void Set(PadButton button, bool down) { Post(input::PadChanged{button, down}); }
    /// Down in one frame and up in the next.
    void Tap(auto button) {
        Set(button, true);
        Set(button, false);
    }

    void BeginFrame() override;

private:
    static constexpr auto kFirstKey = static_cast<std::size_t>(MouseButton::Count);
    static constexpr auto kFirstPadButton = kFirstKey + static_cast<std::size_t>(Key::Count);
    using Buttons = std::bitset<kFirstPadButton + static_cast<std::size_t>(PadButton::Count)>;

    static std::size_t Slot(MouseButton button) { return static_cast<std::size_t>(button); }
    static std::size_t Slot(Key key) { return kFirstKey + static_cast<std::size_t>(key); }
    static std::size_t Slot(PadButton button) { return kFirstPadButton + static_cast<std::size_t>(button); }

    /// Each gives false, and changes nothing, when the event has to wait for the next frame.
    bool Apply(const input::MouseMoved& event);
    bool Apply(const input::MouseChanged& event);
    bool Apply(const input::WheelTurned& event);
    bool Apply(const input::KeyChanged& event);
    bool Apply(const input::PadChanged& event);
    bool Apply(const input::StickMoved& event);
    bool Apply(const input::TouchChanged& event);
    bool Apply(const input::TextTyped& event);
    bool Apply(const input::TextComposed& event);

    bool HasChanged(std::size_t slot) const { return pressed_[slot] || released_[slot]; }
    bool Change(std::size_t slot, bool down);
    void MovePointer(Vec2 position);
    void FollowFinger(const Touch& touch);

    std::deque<InputEvent> queue_;
    Buttons held_;
    Buttons pressed_;
    Buttons released_;
    Buttons typed_;
    bool keyStruck_ = false;
    Vec2 mousePosition_{};
    Vec2 mouseDelta_{};
    Vec2 wheel_{};
    std::vector<Touch> touches_;
    std::optional<std::int64_t> pointerFinger_;
    bool pointerIsTouch_ = false;
    std::array<Vec2, static_cast<std::size_t>(PadStick::Count)> sticks_{};
    std::string typedText_;
    std::string composition_;
    std::optional<Rect> textEntry_;
    std::string clipboard_;
};

}  // namespace engine
