/*
 * Turns queued events into the input state that the rest of the frame reads. BeginFrame clears
 * what lasts a single frame, then applies events from the front until one declines; that one and
 * those behind it wait, which keeps their order. Buttons and keys of all devices share one set of
 * slots, and a slot can change only once a frame. Touches are tracked separately, with one finger
 * also driving the pointer.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "engine/platform/Window.h"

namespace engine {
namespace {

constexpr float kStickDeadZone = 0.25f;

bool IsModifier(Key key) {
    return key == Key::Shift || key == Key::Control || key == Key::Alt;
}

bool HasLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

void Input::StopTextEntry() {
    textEntry_.reset();
    composition_.clear();
}

std::string Input::Clipboard() const {
    if (!Window::IsOnDisplay()) return clipboard_;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Input::SetClipboard(const std::string& text) {
    clipboard_ = text;
    if (Window::IsOnDisplay()) SDL_SetClipboardText(text.c_str());
}

void Input::BeginFrame() {
    pressed_ = released_ = typed_ = {};
    keyStruck_ = false;
    mouseDelta_ = wheel_ = {};
    typedText_.clear();
    // Lifted fingers go only now, so that the frame in which they lifted could still list them.
    std::erase_if(touches_, HasLifted);
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!queue_.empty() && std::visit(apply, queue_.front())) queue_.pop_front();
}

// The slots below kFirstKey are the mouse buttons. Once one has changed, a move must wait, or the
// click would seem to have happened at the new position.
bool Input::Apply(const input::MouseMoved& event) {
    for (std::size_t slot = 0; slot < kFirstKey; ++slot) {
        if (HasChanged(slot)) return false;
    }
    MovePointer(event.position);
    pointerIsTouch_ = false;
    return true;
}

bool Input::Apply(const input::MouseChanged& event) {
    return Change(Slot(event.button), event.down);
}

bool Input::Apply(const input::WheelTurned& event) {
    wheel_ += event.steps;
    return true;
}

bool Input::Apply(const input::KeyChanged& event) {
    // One stroke a frame keeps keys, their modifiers and typed text in the order they came in.
    const bool modifier = IsModifier(event.key);
    // With Shift down, A down and Shift up queued, the first two share a frame because a
    // modifier's press does not set keyStruck_. The release waits, so A is seen with Shift held.
    if ((event.down || modifier) && (keyStruck_ || !typedText_.empty())) return false;
    if (!Change(Slot(event.key), event.down)) return false;
    // Change accepts a key that is already held without marking it pressed, so a repeat shows up
    // only here.
    if (event.down) typed_.set(Slot(event.key));
    keyStruck_ |= event.down && !modifier;
    return true;
}

bool Input::Apply(const input::PadChanged& event) {
    return Change(Slot(event.button), event.down);
}

bool Input::Apply(const input::StickMoved& event) {
    // The length is tested, not each axis: (0.2, 0.1) is about 0.22 long and becomes zero, while
    // (0.2, 0.2) passes unchanged.
    const bool resting = glm::length(event.tilt) < kStickDeadZone;
    sticks_.at(static_cast<std::size_t>(event.stick)) = resting ? Vec2{} : event.tilt;
    return true;
}

bool Input::Apply(const input::TouchChanged& event) {
    auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    if (touch == touches_.end()) {
        // A finger whose landing was not recorded is ignored, and its event is used up.
        if (event.phase != TouchPhase::Began) return true;
        // Only a finger that lands while none is listed takes the pointer. When it lifts, others
        // still down do not inherit it.
        if (touches_.empty()) pointerFinger_ = event.finger;
        touch = touches_.insert(touch, {event.finger, event.phase, event.position});
    } else {
        // Landing and lifting each stay visible for a whole frame, whereas several moves within
        // one frame add up in delta.
        if (touch->phase == TouchPhase::Began || HasLifted(*touch)) return false;
        touch->phase = event.phase;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    if (pointerFinger_ == touch->finger) FollowFinger(*touch);
    return true;
}

bool Input::Apply(const input::TextTyped& event) {
    typedText_ += event.text;
    composition_.clear();
    return true;
}

bool Input::Apply(const input::TextComposed& event) {
    composition_ = event.text;
    return true;
}

bool Input::Change(std::size_t slot, bool down) {
    if (held_[slot] == down) return true;
    // A press and release queued together are split here: the release is refused and takes effect
    // in the next frame.
    if (HasChanged(slot)) return false;
    held_[slot] = down;
    (down ? pressed_ : released_).set(slot);
    return true;
}

void Input::MovePointer(Vec2 position) {
    mouseDelta_ += position - mousePosition_;
    mousePosition_ = position;
}

void Input::FollowFinger(const Touch& touch) {
    // A finger that lands has not travelled from where the last one lifted.
    if (touch.phase == TouchPhase::Began) mousePosition_ = touch.position;
    MovePointer(touch.position);
    pointerIsTouch_ = true;
    Change(Slot(MouseButton::Left), !HasLifted(touch));
    if (HasLifted(touch)) pointerFinger_.reset();
}

}  // namespace engine
