/*
 * Keeps the one selected control and moves the selection with Tab, the arrow keys, the gamepad
 * buttons and the stick. HandleKeys settles cancel and Tab first, then a step and a submit; a step
 * is offered to the selected control before it moves the focus. Moves and submits consult
 * Reachable, so that controls behind a modal or covering element are passed over.
 */
#include <map>

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"

namespace ui {

using engine::Key;
using engine::PadButton;

Selectable* EventSystem::Selected() const {
    return selected_ && selected_->IsRunning() ? selected_.Get() : nullptr;
}

bool EventSystem::IsTyping() const {
    return Selected() && Selected()->TakesText();
}

void EventSystem::Select(Selectable* control) {
    // The new selection is stored before the callbacks run, so selected_ already holds the new
    // control inside OnFocus.
    const engine::Handle<Selectable> old = std::exchange(selected_, control);
    if (old == control) return;
    if (old) old->OnFocus(false);
    if (!control) return;
    control->OnFocus(true);
    auto* view = control->Owner().FindInParents<ScrollView>();
    if (view && showsFocus_) view->Reveal(*control);
}

void EventSystem::HandleKeys() {
    if (input_.WasPressed(Key::Escape) || input_.WasPressed(PadButton::Cancel)) return Cancel();
    if (input_.WasTyped(Key::Tab)) return Cycle(input_.IsHeld(Key::Shift) ? -1 : 1);

    Selectable* selected = Selected();

    if (const Vec2 step = NavigationStep(); step != Vec2(0)) {
        showsFocus_ = true;
        if (!selected || !selected->OnStep(step)) Navigate(step);
    }
    const bool submit = input_.WasPressed(Key::Enter) || input_.WasPressed(PadButton::Submit) ||
                        (input_.WasPressed(Key::Space) && !IsTyping());
    if (!submit || !selected) return;
    const std::vector<Selectable*> reachable = Reachable();
    if (std::find(reachable.begin(), reachable.end(), selected) != reachable.end()) selected->OnSubmit();
}

Vec2 EventSystem::NavigationStep() {
    constexpr double kStickRepeatSeconds = 0.25;
    const auto pressed = [this](Key key, PadButton button) {
        return input_.WasTyped(key) || input_.WasPressed(button);
    };
    if (pressed(Key::Left, PadButton::Left)) return {-1, 0};
    if (pressed(Key::Right, PadButton::Right)) return {1, 0};
    if (pressed(Key::Up, PadButton::Up)) return {0, 1};
    if (pressed(Key::Down, PadButton::Down)) return {0, -1};

    const Vec2 tilt = input_.Stick(engine::PadStick::Left);
    if (glm::length(tilt) < 0.5f || engine::Time::Real() < nextStickStep_) return Vec2(0);
    // A held stick steps at most four times a second; the arrow keys and the buttons are not held
    // back by this timer.
    nextStickStep_ = engine::Time::Real() + kStickRepeatSeconds;
    return std::abs(tilt.x) > std::abs(tilt.y) ? Vec2(glm::sign(tilt.x), 0) : Vec2(0, glm::sign(tilt.y));
}

std::vector<Selectable*> EventSystem::Reachable() {
    std::vector<Selectable*> controls;
    Walk([&](Element& element) {
        // The walk follows the drawing order, so this drops what lies beneath a modal element.
        // With several, the controls from the last one on remain.
        if (element.isModal) controls.clear();
        auto* control = dynamic_cast<Selectable*>(&element);
        if (control && control->IsInteractable()) controls.push_back(control);
    });

    // A control that is scrolled out of sight is as reachable as its list.
    std::map<Element*, bool> uncovered;
    std::erase_if(controls, [&](Selectable* control) {
        Element* seen = control;
        while (seen->VisibleRect().IsEmpty() && seen->Parent()) seen = seen->Parent();
        if (seen != control && !control->Owner().FindInParents<ScrollView>()) return true;
        // Many hidden rows can share one visible ancestor, so the raycast is done once for each
        // ancestor.
        const auto [known, isNew] = uncovered.try_emplace(seen);
        if (isNew) known->second = Reaches(*seen, seen->VisibleRect().Center() * seen->GetCanvas().Scale());
        return !known->second;
    });
    return controls;
}

void EventSystem::Navigate(Vec2 direction) {
    constexpr float kSidewaysCost = 4;
    const std::vector<Selectable*> controls = Reachable();
    Selectable* from = Selected();
    // Starts over at the first control when the selection is gone or covered. One that has merely
    // become uninteractable still serves as the starting point.
    if (!from ||
        (from->IsInteractable() && std::find(controls.begin(), controls.end(), from) == controls.end())) {
        return Select(controls.empty() ? nullptr : controls.front());
    }

    const Rect start = from->ScreenRect();
    float lowestCost = Layout::kNoLimit;
    Selectable* best = from;
    for (Selectable* control : controls) {
        const Rect rect = control->ScreenRect();
        const Vec2 apart = glm::max(glm::max(rect.min - start.max, start.min - rect.max), Vec2(0));
        const Vec2 between = rect.Center() - start.Center();
        const float ahead = glm::dot(between, direction);
        const int side = direction.x != 0 ? 1 : 0;
        // Going right from a 100 by 40 control centred at 0, 0, one of the same size at 150, 0
        // costs 150. One at 110, 60 leaves a gap of 20 across and costs 110 + 80 + 0.6 = 190.6, so
        // the farther but straighter one wins.
        const float cost = ahead + apart[side] * kSidewaysCost + std::abs(between[side]) / 100;
        if (ahead < start.Size()[1 - side] / 2 || cost >= lowestCost) continue;
        lowestCost = cost;
        best = control;
    }
    Select(best);
}

void EventSystem::Cycle(int step) {
    showsFocus_ = true;
    const std::vector<Selectable*> controls = Reachable();
    if (controls.empty()) return;
    const auto count = std::ssize(controls);
    const auto index = std::find(controls.begin(), controls.end(), Selected()) - controls.begin();
    // With three controls, a step of -1 from index 0 gives (0 - 1 + 3) % 3 = 2. When the selection
    // is not in the list, the first control is taken.
    Select(controls[static_cast<std::size_t>(index == count ? 0 : (index + step + count) % count)]);
}

// The last modal element in drawing order gets the cancel; without one, the system's own signal is
// emitted.
void EventSystem::Cancel() {
    Element* topmost = nullptr;
    Walk([&](Element& element) {
        if (element.isModal) topmost = &element;
    });
    (topmost ? topmost->onCancel : cancelled).Emit();
}

}  // namespace ui
