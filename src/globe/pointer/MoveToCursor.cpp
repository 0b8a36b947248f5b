/*
 * Sends a hint to the message panel on each update while the pointer is inside, and an empty
 * message on exit or when disabled.
 */
#include "globe/pointer/MoveToCursor.h"

#include "engine/ui/Element.h"
#include "globe/Presenter.h"

namespace airline {

void MoveToCursor::OnEnter() {
    isEnter = true;
    if (getData) text = getData();
}

void MoveToCursor::OnExit() {
    isEnter = false;
    ControlsPresenter::Current().PanelMessage("", true);
}

void MoveToCursor::Start() {
    auto& element = Owner().Get<ui::Element>();
    // useHandler is read at each event, so it can still be switched after Start.
    element.onEnter.Connect(*this, [this] {
        if (useHandler) OnEnter();
    });
    element.onExit.Connect(*this, [this] {
        if (useHandler) OnExit();
    });
}

void MoveToCursor::Update() {
    if (isEnter) ControlsPresenter::Current().PanelMessage(text, !customData);
}

void MoveToCursor::OnDisable() {
    OnExit();
}

}  // namespace airline
