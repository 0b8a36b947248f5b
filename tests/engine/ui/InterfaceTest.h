#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Engine.h"
#include "engine/ui/EventSystem.h"
#include "support/engine/UiDriver.h"

namespace ui {

/// An engine with a 1280x720 screen and no languages, so that a key shows as itself.
class InterfaceTest : public testing::Test {
protected:
    void Show(Nodes children) { Screen(0, std::move(children)).Build(engine.Root()); }
    Node Noting(const std::string& name) {
        return TextButton(name, [this, name] { pressed.push_back(name); });
    }

    engine::Engine engine;
    std::vector<std::string> pressed;
};

}  // namespace ui
