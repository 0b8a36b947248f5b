#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "support/game/HeadlessGame.h"
#include "tools/launcher/ToolScenes.h"

namespace airline {

/// The headless program as `airline-tools` sets it up. A test fails when anything logs an error.
class ToolTest : public testing::Test {
protected:
    ToolTest() { InstallTools(); }
    void TearDown() override { EXPECT_THAT(game.log.Errors(), testing::IsEmpty()); }

    /// The last `T` of the open scene.
    template <class T>
    static T& InScene() {
        engine::Handle<T> found;
        engine::Use<engine::Scenes>().ActiveRoot().ForEach<T>([&found](T& component) { found = component; });
        return *found;
    }

    HeadlessGame game;
};

}  // namespace airline
