/*
 * Tells whether the mouse is over the interface, and lets a software cursor hover and click there.
 * MouseRaycast is one full pass: it leaves the previous targets, collects new ones under
 * position_, checks what covers them, picks arrow or hand, and enters the targets. The handles
 * stay filled between passes, because the next pass needs them to send the exits. isRaycastToUI
 * stands apart: it asks about the real mouse and changes only `count`.
 */
#include "globe/pointer/CheckUIRaycast.h"

#include "app/SettingKeys.h"
#include "app/save/PlayerSave.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/TextField.h"
#include "globe/Presenter.h"
#include "globe/pointer/CodeAirportShow.h"
#include "globe/pointer/CursourPointer.h"
#include "globe/pointer/MoveToCursor.h"

namespace airline {
namespace {

constexpr float kCursorSize = 32;
constexpr int kSmallScreenWidth = 1280;
constexpr float kSmallScreenScale = 0.7f;

bool IsRow(const engine::Object* object, CursorTarget::Kind kind) {
    const auto* target = object ? object->Find<CursorTarget>() : nullptr;
    return target && target->kind == kind;
}

/// With nothing selected, the keyboard and the gamepad press nothing.
void ParkFocus() {
    // An open tutorial keeps its selection.
    if (!ControlsPresenter::Current().IsTutorialOpen()) engine::Use<ui::EventSystem>().Select(nullptr);
}

}  // namespace

CheckUIRaycast& CheckUIRaycast::AddTo(engine::Object& screen, engine::Object& canvas) {
    auto& check = screen.Add<CheckUIRaycast>();
    check.rect = canvas.AddChild("Cursor").Add<ui::Element>();
    // Otherwise the cursor could be hit by the very raycasts made at its position.
    check.rect->ignoresPointer = true;
    check.rect->Hide();
    // The order matters: SetCursorPointer takes index 0 for the arrow and 1 for the hand.
    const std::array icons{"north_west", "touch_app"};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto& image = check.rect->Owner().AddChild().Add<ui::Image>();
        image.sprite = engine::Sprite::Icon(icons.at(i));
        check.cursourPointer.at(i) = image;
    }
    check.SetCursorPointer(false);
    return check;
}

void CheckUIRaycast::Start() {
    const auto& screen = engine::Use<engine::Screen>();
    // Only a width of exactly 1280 shrinks the cursor, to 32 * 0.7 = 22.4.
    const float size = kCursorSize * (screen.Width() == kSmallScreenWidth ? kSmallScreenScale : 1);
    for (const auto& element : {rect, cursourPointer[0], cursourPointer[1]}) {
        if (element) element->EditLayout().width = element->EditLayout().height = size;
    }
    posX = std::floor(screen.Size().x / 2);
    posY = std::floor(screen.Size().y / 2);
    SetCursorPosition({posX, posY});
    if (PlayerSave::GetFloat(setting::kCursorSpeed) == 0)
        PlayerSave::SetFloat(setting::kCursorSpeed, setting::kCursorSpeedRange.usual);
}

bool CheckUIRaycast::isRaycastToUI() {
    const auto hits = engine::Use<ui::EventSystem>().Raycast(engine::Use<engine::Input>().MousePosition());
    // One element without the ignore tag is enough to keep a click from the globe.
    count = static_cast<int>(
        std::ranges::count_if(hits, [](const auto* hit) { return hit->Owner().tag != kIgnoreTag; }));
    return count > 0;
}

void CheckUIRaycast::SetCursorPointer(bool value) const {
    if (!rect) return;
    cursourPointer[0]->Show(!value);
    cursourPointer[1]->Show(value);
}

void CheckUIRaycast::SetCursorPosition(engine::Vec2 position) {
    position_ = position;
    // Elements are laid out in canvas units, while position_ stays in screen pixels for the
    // raycast. At a scale of 2 and a height of 32, (400, 300) moves the cursor to (200, 118).
    if (rect) rect->MoveTo(position / rect->GetCanvas().Scale() - engine::Vec2(0, rect->Size().y));
}

void CheckUIRaycast::MouseRaycast() {
    if (ControlsPresenter::Current().IsPauseOpen()) return;
    // Must come before the search, which fills only handles that are empty.
    LeaveTargets();

    auto& events = engine::Use<ui::EventSystem>();
    const auto hits = events.Raycast(position_);
    for (ui::Element* hit : hits) FindTargets(*hit);
    if (hits.empty()) {
        events.Select(nullptr);
    } else {
        FindBlocker(*hits.front());
    }

    if (selectable) {
        selectable->Select();
        // A text field leaves the cursor as it is while resetCursor is set; other controls still
        // choose it.
        if (!selectable->Owner().Find<ui::TextField>() || !resetCursor) ChooseCursor();
    } else if (!resetCursor) {
        SetCursorPointer(false);
        ParkFocus();
    }
    EnterTargets();
}

// A target that stays under the cursor also gets its exit here, and a new enter later in the same
// pass.
void CheckUIRaycast::LeaveTargets() {
    if (event1) event1->onExit.Emit();
    if (event2) event2->OnExit();
    if (event3) event3->OnExit();
    if (event4) event4->onExit.Emit();
    if (event5) event5->onExit.Emit();
    objBlock = event1 = event4 = event5 = nullptr;
    selectable = nullptr;
    event2 = nullptr;
    event3 = nullptr;
}

/// Hits come topmost first, so a control hides the rows beneath it. A row that is itself a button counts as a
/// row.
void CheckUIRaycast::FindTargets(ui::Element& hit) {
    const engine::Object& object = hit.Owner();
    if (!selectable) {
        if (!event1 && IsRow(&object, CursorTarget::Kind::PassengerRow)) event1 = hit;
        // A hit on a direct child of a passenger row counts for the row.
        if (!event1 && IsRow(object.Parent(), CursorTarget::Kind::PassengerRow)) event1 = hit.Parent();
        if (!event4 && IsRow(&object, CursorTarget::Kind::ProblemRow)) event4 = hit;
        if (!event5 && IsRow(&object, CursorTarget::Kind::ChartButton)) event5 = hit;
        selectable = object.Find<ui::Selectable>();
    }
    // These two are searched for even beneath a control, unlike the rows.
    if (!event3) event3 = object.Find<MoveToCursor>();
    if (!event2) event2 = object.Find<CodeAirportShow>();
}

// The topmost hit blocks unless it belongs to a target: anywhere within the control or the
// passenger row, or exactly on the object of event2, event3 or event5. event4 is not asked about,
// so a problem row can become its own blocker, which EnterTargets allows for.
void CheckUIRaycast::FindBlocker(ui::Element& top) {
    const engine::Object& object = top.Owner();
    const auto isOn = [&](const auto& target) { return target && &target->Owner() == &object; };
    const auto isWithin = [&](const auto& target) { return target && object.IsWithin(target->Owner()); };
    if (!isWithin(selectable) && !isWithin(event1) && !isOn(event2) && !isOn(event3) && !isOn(event5))
        objBlock = top;
}

// Needs `selectable` to be set. A control without a CursourPointer leaves the cursor unchanged.
void CheckUIRaycast::ChooseCursor() const {
    if (objBlock) {
        ParkFocus();
        SetCursorPointer(false);
    } else if (selectable->Owner().Find<CursourPointer>()) {
        SetCursorPointer(true);
    }
}

void CheckUIRaycast::EnterTargets() {
    // A covered passenger row or airport code ends the pass for all targets, not just for itself.
    if (objBlock && (event1 || event2)) return;
    if (event1) {
        event1->onEnter.Emit();
        SetCursorPointer(true);
        event1->onClick.Emit();
    }
    if (event2) {
        event2->OnEnter();
        SetCursorPointer(true);
        event2->Click();
    }
    if (event3 && !objBlock) event3->OnEnter();
    if (event5 && !objBlock) event5->onEnter.Emit();
    // The row may be its own blocker. The selection is dropped before the press, so the control
    // found in this pass is no longer the target.
    if (event4 && (!objBlock || objBlock == event4)) {
        selectable = nullptr;
        ParkFocus();
        event4->onEnter.Emit();
        event4->onDown.Emit();
    }
}

}  // namespace airline
