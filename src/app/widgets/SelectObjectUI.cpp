/*
 * Drives a highlight from the focus and pointer signals of the control on the same object.
 * isCanSelect is the gate: it opens delayTime after activation, and the focus and pointer routines
 * wait for it. Showing the highlight for the focus shuts the gate again, and DisableSelection or a
 * new activation reopens it. disableSelect tells a waiting pointer routine that the pointer has
 * already left.
 */
#include "app/widgets/SelectObjectUI.h"

namespace airline {
namespace {

void SetShown(const engine::Handle<engine::Object>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

}  // namespace

void SelectObjectUI::Awake() {
    const auto listen = [this](engine::Signal<>& signal, std::function<void()> handler) {
        signal.Connect(*this, [this, handler = std::move(handler)] {
            // Asked at each signal, so that a component switched off by EnterFrame no longer
            // reacts.
            if (IsRunning()) handler();
        });
    };
    auto& control = Owner().Get<ui::Selectable>();
    listen(control.onSelect, [this] { StartRoutine(_Focused()); });
    listen(control.onEnter, [this] { StartRoutine(_PointerEntered()); });
    listen(control.onExit, [this] { PointerLeft(); });
}

void SelectObjectUI::OnEnable() {
    SetShown(select, false);
    StartRoutine(_AllowSelection());
}

void SelectObjectUI::Start() {
    SetShown(select, false);
}

void SelectObjectUI::DisableSelection() {
    // Must come before the gate opens below: that releases a waiting pointer routine, which then
    // finds the mark and shows no highlight.
    if (!isCanSelect) disableSelect = true;
    HideHighlight();
    isCanSelect = true;
}

engine::Routine SelectObjectUI::EnterFrame() {
    co_await engine::EndOfFrame();
    SetEnabled(false);
}

engine::Routine SelectObjectUI::_AllowSelection() {
    co_await engine::Seconds(delayTime);
    isCanSelect = true;
}

engine::Routine SelectObjectUI::_Focused() {
    co_await engine::EndOfFrame();
    // Without a highlight object there is nothing to hold back, so the click and the signal do not
    // wait for the gate.
    if (select) co_await engine::Until([this] { return isCanSelect; });
    SetShown(select, true);
    if (animation) animation->Play();
    if (clickToBtn) clickToBtn->onClick.Emit();
    eventSelect.Emit();
    isCanSelect = false;
}

engine::Routine SelectObjectUI::_PointerEntered() {
    co_await engine::Until([this] { return isCanSelect; });
    if (showIsMouse) {
        // Reading the mark also clears it, so it holds back one highlight and the next entry shows
        // normally.
        if (!std::exchange(disableSelect, false)) {
            SetShown(select, true);
            SetShown(selectMosuse, true);
        }
        if (animation) animation->Play();
    }
    if (selectByEntry) Owner().Get<ui::Selectable>().Select();
    eventEnter.Emit();
}

void SelectObjectUI::PointerLeft() {
    if (!isCanSelect) disableSelect = true;
    // With selectByEntry the pointer has moved the focus here, so the highlight stays after it
    // leaves.
    if (!selectByEntry) {
        SetShown(selectMosuse, false);
        HideHighlight();
    }
    eventExit.Emit();
}

void SelectObjectUI::HideHighlight() const {
    SetShown(select, false);
    if (animation) animation->Close();
}

}  // namespace airline
