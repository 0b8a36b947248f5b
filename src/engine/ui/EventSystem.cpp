/*
 * Paints the running canvases from lowest to highest sort order and hit-tests them in reverse, so
 * that what is painted last is found first. Once a frame BeginFrame raycasts under the pointer and
 * feeds the topmost hit to hover, then to press, release or drag, then to the wheel, and ends with
 * the keys. Press records the touched and pressed elements, Drag may take the press away, and
 * Release clicks what is still pressed.
 */
#include "engine/ui/EventSystem.h"

#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/RichText.h"
#include "engine/ui/widgets/Button.h"

namespace ui {

using engine::Handle;
using engine::MouseButton;

EventSystem::EventSystem() : input_(engine::Use<engine::Input>()) {
    engine::DefineTextStyle("red", {color::kRed});
    engine::DefineTextStyle("orange", {color::kOrange});
    engine::Use<engine::Renderer>().AddPass(engine::DrawStage::Interface,
                                            [this](engine::DrawContext& context) { Draw(context.painter); });
}

std::vector<Canvas*> EventSystem::ShownCanvases() {
    engine::EraseDead(canvases_);
    std::vector<Canvas*> shown;
    for (const auto& canvas : canvases_) {
        if (canvas->IsRunning()) shown.push_back(canvas.Get());
    }
    // The stable sort keeps canvases of equal order as they were added: orders 10, 0, 10 give the
    // second, the first, then the third.
    std::stable_sort(shown.begin(), shown.end(),
                     [](auto* a, auto* b) { return a->sortOrder < b->sortOrder; });
    return shown;
}

void EventSystem::Draw(engine::Painter& painter) {
    for (Canvas* canvas : ShownCanvases()) {
        painter.PushScale(canvas->Scale());
        canvas->Draw(painter, canvas->Fit(), color::kText);
        painter.Pop();
    }
    if (showsFocus_ && Selected()) DrawFocusRing(painter, *Selected());
}

// Drawn last, so that neither a neighbour nor the edge of a list cuts into it.
void EventSystem::DrawFocusRing(engine::Painter& painter, Selectable& control) {
    constexpr float kReach = 5;
    constexpr float kWidth = 2;
    const float scale = control.GetCanvas().Scale();
    const Rect rect = control.VisibleRect();
    if (rect.IsEmpty()) return;
    // The ring is left out when something else covers the control's centre. Rects are in canvas
    // units but Raycast takes screen positions, hence the scale.
    const std::vector<Element*> hits = Raycast(rect.Center() * scale);
    if (hits.empty() || !hits.front()->Owner().IsWithin(control.Owner())) return;
    painter.PushScale(scale);
    painter.Box(rect.Grown(kReach), {engine::kClear, kControlRadius + kReach, color::kText, kWidth});
    painter.Pop();
}

std::vector<Element*> EventSystem::Raycast(Vec2 screenPosition) {
    std::vector<Element*> hits;
    const std::vector<Canvas*> canvases = ShownCanvases();
    std::for_each(canvases.rbegin(), canvases.rend(), [&](Canvas* canvas) {
        canvas->HitTest(screenPosition / canvas->Scale(), canvas->Fit(), hits);
    });
    return hits;
}

bool EventSystem::Reaches(const Element& element, Vec2 screenPosition) {
    if (!element.GetCanvas().ScreenRect().Contains(screenPosition)) return false;
    const std::vector<Element*> hits = Raycast(screenPosition);
    if (hits.empty()) return true;
    const engine::Object& top = hits.front()->Owner();
    // Nesting either way counts as reached: a label lying on its own button, or a control whose
    // surrounding element takes the hit.
    return top.IsWithin(element.Owner()) || element.Owner().IsWithin(top);
}

void EventSystem::Walk(const std::function<void(Element&)>& visit) {
    for (Canvas* canvas : ShownCanvases()) canvas->Walk(visit);
}

void EventSystem::BeginFrame() {
    const std::vector<Element*> hits = Raycast(input_.MousePosition());
    Element* hit = hits.empty() ? nullptr : hits.front();
    // With touch, nothing hovers once the finger is gone. The frame of the release still counts as
    // touching, so the hover ends one frame later.
    const bool fingerIsUp = input_.IsPointerTouch() && input_.Touches().empty() &&
                            !input_.IsHeld(MouseButton::Left) && !input_.WasReleased(MouseButton::Left);
    UpdateHover(fingerIsUp ? nullptr : hit);

    if (input_.WasPressed(MouseButton::Left)) {
        Press(hit);
    } else if (input_.WasReleased(MouseButton::Left)) {
        Release(hit);
    } else if (input_.IsHeld(MouseButton::Left)) {
        Drag();
    }
    if (input_.Wheel().y != 0) {
        for (Element* around = hit; around && !around->OnWheel(input_.Wheel().y);) around = around->Parent();
    }
    HandleKeys();
}

// Compares the old chain, from the hit up to its root, with the new one. Moving from row A to row
// B of one list exits A and enters B, while the list stays hovered.
void EventSystem::UpdateHover(Element* hit) {
    std::vector<Handle<Element>> now;
    for (Element* around = hit; around; around = around->Parent()) now.emplace_back(around);
    for (const Handle<Element>& old : std::exchange(hovered_, now)) {
        if (!old || std::find(now.begin(), now.end(), old) != now.end()) continue;
        old->hovered_ = false;
        old->OnHover(false);
        old->onExit.Emit();
    }
    for (const Handle<Element>& element : now) {
        if (!std::exchange(element->hovered_, true)) element->onEnter.Emit();
        element->OnHover(true);
    }
}

void EventSystem::Press(Element* hit) {
    Element* target = hit;
    while (target && !target->TakesPresses()) target = target->Parent();
    touched_ = hit;
    pressed_ = target;
    dragged_ = nullptr;
    pressPosition_ = input_.MousePosition();
    // Cleared before Select, which scrolls a control into view while the focus shows; otherwise a
    // click could move the list under the pointer.
    showsFocus_ = false;
    Select(dynamic_cast<Selectable*>(target));
    if (target) target->OnPress(true);
}

void EventSystem::Drag() {
    constexpr float kThreshold = 6;
    if (!touched_ || !touched_->IsRunning()) return;
    const float scale = touched_->GetCanvas().Scale();
    const Vec2 start = pressPosition_ / scale;
    const Vec2 travelled = input_.MousePosition() / scale - start;
    if (dragged_) {
        dragged_->OnDrag(start, input_.MouseDelta() / scale);
    } else if (glm::length(travelled) > kThreshold) {
        // The drag is offered upward from the touched element. The taker gets the whole travel so
        // far and later frames pass their own delta, so the distance below the threshold is not
        // lost.
        Element* taker = touched_.Get();
        while (taker && !taker->OnDrag(start, travelled)) taker = taker->Parent();
        dragged_ = taker;
        // Scrolling a list must not click the row that the drag began on.
        if (taker && pressed_ && pressed_ != taker) std::exchange(pressed_, {})->OnPress(false);
    }
}

void EventSystem::Release(Element* hit) {
    touched_ = dragged_ = nullptr;
    const Handle<Element> pressed = std::exchange(pressed_, {});
    if (!pressed) return;
    pressed->OnPress(false);
    // Letting go outside the pressed element and its descendants ends the press without a click.
    if (hit && hit->Owner().IsWithin(pressed->Owner())) pressed->OnClick();
}

}  // namespace ui
