/*
 * Checks at which screen sizes SizePanel and UISize change a canvas's scale, on a bare engine
 * without the game.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "screens/common/ScreenFitting.h"

namespace airline {
namespace {

/// By how much a component that `fit` adds changes the scale of a canvas on a screen of this size.
float Enlargement(int width, int height, const std::function<void(engine::Object&)>& fit) {
    // A fresh engine for each call, so no scale carries over.
    engine::Engine engine;
    engine::Use<engine::Screen>().SetSize(width, height);
    ui::Ref<ui::Canvas> canvas;
    ui::Screen(0, {}).Bind(canvas).Build(engine.Root());
    const float before = canvas->Scale();
    fit(canvas->Owner());
    engine.Step();
    // Dividing by the scale before `fit` leaves only the component's own factor.
    return canvas->Scale() / before;
}

TEST(ScreenFittingTest, TheScaleStepsAtTheScreenSizesLimits) {
    // Each limit belongs to the smaller step: 1920 still gives 1, and 1921 gives 2.
    const auto byWidth = [](engine::Object& object) { object.Add<SizePanel>().index = {0.5f, 2, 4}; };
    for (const auto& [width, scale] : {std::pair{1280, 0.5f}, {1920, 1}, {1921, 2}, {2560, 2}, {2561, 4}}) {
        EXPECT_FLOAT_EQ(Enlargement(width, 720, byWidth), scale) << width;
    }
    const auto byHeight = [](engine::Object& object) { object.Add<UISize>(); };
    // Here a limit belongs to the larger step: 1440 already gives 1.4.
    for (const auto& [height, scale] : {std::pair{1439, 1.0f}, {1440, 1.4f}, {2159, 1.4f}, {2160, 2}}) {
        EXPECT_FLOAT_EQ(Enlargement(3840, height, byHeight), scale) << height;
    }
}

}  // namespace
}  // namespace airline
