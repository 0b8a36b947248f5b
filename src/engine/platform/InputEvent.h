#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/math/Math.h"

namespace engine {

enum class MouseButton { Left, Right, Middle, Count };

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Enter, Space, Tab, Backspace, Delete,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Shift, Control, Alt,
    Count
};

/// Face buttons are named by what they do: Submit is the lower one, Cancel the right one.
enum class PadButton {
    Submit, Cancel, West, North, Back, Start, LeftShoulder, RightShoulder,
    Left, Right, Up, Down,
    Count
};
// clang-format on

enum class PadStick { Left, Right, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    /// The way it moved in this frame.
    Vec2 delta{};
};

/// What a window, or a test in its place, tells Input. Positions are screen pixels, y up.
namespace input {

struct MouseMoved {
    Vec2 position{};
};
struct MouseChanged {
    MouseButton button = MouseButton::Left;
    bool down = false;
};
struct WheelTurned {
    Vec2 steps{};
};
/// A key that is sent down again while held counts as a repeat.
struct KeyChanged {
    Key key = Key::Escape;
    bool down = false;
};
struct PadChanged {
    PadButton button = PadButton::Submit;
    bool down = false;
};
struct StickMoved {
    PadStick stick = PadStick::Left;
    Vec2 tilt{};
};
struct TouchChanged {
    std::int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
};
struct TextTyped {
    std::string text;
};
/// What an input method is still composing.
struct TextComposed {
    std::string text;
};

}  // namespace input

using InputEvent = std::variant<input::MouseMoved, input::MouseChanged, input::WheelTurned, input::KeyChanged,
                                input::PadChanged, input::StickMoved, input::TouchChanged, input::TextTyped,
                                input::TextComposed>;

}  // namespace engine
