/*
 * Translates one SDL event at a time into calls on Input. A switch sorts events by type; key and
 * button codes are looked up in constant tables, or computed by offset where both enumerations run
 * in sequence, and codes without a match are dropped. Positions become screen pixels with y up,
 * using the size and density given at construction, so a translator has to be made anew when
 * either changes. It keeps nothing from one event to the next.
 */
#include "engine/platform/SdlInput.h"

#include <optional>
#include <utility>

#include <SDL.h>

#include "engine/platform/Input.h"

namespace engine {
namespace {

constexpr std::pair<int, MouseButton> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

// Several codes may share one key, as both Enter, Shift and Control keys do here. A code should
// stand only once, because the search stops at its first match.
constexpr std::pair<int, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_SPACE, Key::Space},   {SDLK_TAB, Key::Tab},       {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LSHIFT, Key::Shift},  {SDLK_RSHIFT, Key::Shift},  {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control}, {SDLK_LALT, Key::Alt},
};

constexpr std::pair<int, PadButton> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::Submit},
    {SDL_CONTROLLER_BUTTON_B, PadButton::Cancel},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
};

template <class Button, std::size_t Size>
std::optional<Button> Find(const std::pair<int, Button> (&table)[Size], int code) {
    for (const auto& [each, button] : table) {
        if (each == code) return button;
    }
    return std::nullopt;
}

// Relies on Key listing A to Z, the digits and F1 to F12 each in unbroken order. SDLK_c lies 2
// after SDLK_a, so it becomes the key 2 after Key::A.
Key KeyAfter(Key first, int distance) {
    return static_cast<Key>(static_cast<int>(first) + distance);
}

std::optional<Key> ToKey(const SDL_Keysym& key) {
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return KeyAfter(Key::A, key.sym - SDLK_a);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return KeyAfter(Key::Digit0, key.sym - SDLK_0);
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return KeyAfter(Key::F1, key.sym - SDLK_F1);
    // On a layout without Latin letters, shortcuts go by the key's place.
    if (key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        // On a Cyrillic layout the key in the place of C has a symbol above SDLK_DELETE, but its
        // scancode is still 2 after SDL_SCANCODE_A, which gives the key for C. Arrows have symbols
        // above SDLK_DELETE too, but their scancodes lie outside A to Z, so they go on to the
        // table.
        return KeyAfter(Key::A, key.scancode - SDL_SCANCODE_A);
    }
    return Find(kKeys, key.sym);
}

// An axis event carries one axis, while StickMoved needs a pair, so the current values of both
// sticks are read afresh and posted whichever axis moved.
void PostSticks(SDL_JoystickID id, Input& input) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    const auto tilt = [pad](SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
        // A pad that is no longer open reads as centred, so that its sticks do not stay tilted.
        if (!pad) return Vec2();
        // SDL's stick y grows downwards, hence the minus. The axis runs from -32768 to 32767, so a
        // full tilt to the negative side comes out just beyond 1 in size. The negation is done in
        // int, where 32768 still fits.
        return Vec2(SDL_GameControllerGetAxis(pad, x), -SDL_GameControllerGetAxis(pad, y)) /
               Vec2(SDL_JOYSTICK_AXIS_MAX);
    };
    input.Post(input::StickMoved{PadStick::Left, tilt(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY)});
    input.Post(
        input::StickMoved{PadStick::Right, tilt(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY)});
}

}  // namespace

void SdlInput::Post(const SDL_Event& event, Input& input) const {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            input.MoveMouse(ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            PostMouseButton(event, input);
            break;
        case SDL_MOUSEWHEEL:
            input.Post(input::WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            PostFinger(event, input);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL reports key repeat as further SDL_KEYDOWN events, so Set can be told true
            // several times before it is told false.
            if (const auto key = ToKey(event.key.keysym)) input.Set(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            input.Type(event.text.text);
            break;
        case SDL_TEXTEDITING:
            input.Post(input::TextComposed{event.edit.text});
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = Find(kPadButtons, event.cbutton.button)) {
                input.Set(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            PostSticks(event.caxis.which, input);
            break;
        default:
            break;
    }
}

/// The pointer stands in the middle of its pixel.
Vec2 SdlInput::ToScreen(int x, int y) const {
    // With a density of 2 and a screen 1440 high, the unit (10, 20) lies (21, 41) pixels from the
    // top left, which gives (21, 1399).
    const Vec2 fromTop = (Vec2(x, y) + 0.5f) * density_;
    return {fromTop.x, screenSize_.y - fromTop.y};
}

void SdlInput::PostMouseButton(const SDL_Event& event, Input& input) const {
    const auto button = Find(kMouseButtons, event.button.button);
    if (!button) return;
    // Moves the pointer first, so that the press or release counts at the event's own position
    // even if no motion event led there.
    input.MoveMouse(ToScreen(event.button.x, event.button.y));
    input.Set(*button, event.type == SDL_MOUSEBUTTONDOWN);
}

void SdlInput::PostFinger(const SDL_Event& event, Input& input) const {
    // A touchpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // Finger positions come as fractions of the window, so they are scaled by the screen size and
    // need no density. On 1280x720, (0.5, 0.25) from the top left becomes (640, 540).
    input.Post(input::TouchChanged{event.tfinger.fingerId, phase,
                                   Vec2(event.tfinger.x, 1 - event.tfinger.y) * screenSize_});
}

}  // namespace engine
