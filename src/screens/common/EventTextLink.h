#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Element.h"

namespace airline {

/// Passes on the pointer events of its object's element, and tells when that object is switched off.
class EventTextLink : public engine::Component {
public:
    engine::Signal<> _eventEnter, _eventExit, _eventDown, _eventDisable;

private:
    void Awake() override {
        auto& element = Owner().Get<ui::Element>();
        element.onEnter.Connect(*this, [this] { _eventEnter.Emit(); });
        element.onDown.Connect(*this, [this] { _eventDown.Emit(); });
        element.onExit.Connect(*this, [this] { _eventExit.Emit(); });
    }

    void OnDisable() override { _eventDisable.Emit(); }
};

}  // namespace airline
