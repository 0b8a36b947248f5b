/*
 * Drives the popup, the hover highlight and the wide-screen switch as a player would, through
 * simulated clicks, keys, pointer moves and screen sizes. What they do is spread over time, so the
 * tests let frames or seconds pass between an input and the check. The popup is reached through
 * its static calls and shared instance, while the other two are components added to interface
 * objects built here.
 */
#include <gtest/gtest.h>

#include "app/widgets/PlatformSwitches.h"
#include "app/widgets/Popup.h"
#include "app/widgets/SelectObjectUI.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/engine/UiDriver.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

TEST(Popup, StaysOpenOnAcceptAndCallsBackOnceItHasClosed) {
    HeadlessGame game;
    std::string calls;
    Popup::Open("Sell?", {{"Keep", [&] { calls += "closed "; }}}, {{"Sell", [&] { calls += "accepted "; }}});
    game.RunSeconds(0.2);
    ui::driver::Click(*Popup::instance->acceptText);
    // Escape starts the closing, but the callback of "Keep" runs only when it is finished, which
    // is why "closed " is still absent on the next line.
    ui::driver::Press(engine::Key::Escape);
    EXPECT_EQ(calls, "accepted ");
    game.RunSeconds(0.2);
    EXPECT_EQ(calls, "accepted closed ");
    EXPECT_FALSE(Popup::isActive());
}

TEST(Popup, OpeningItWhileItClosesKeepsItShown) {
    HeadlessGame game;
    Popup::Open("First", {}, {{"Yes", {}}});
    game.RunSeconds(0.2);
    Popup::Close();
    // Two frames leave the closing under way. Unless the second Open calls it off, the popup would
    // be gone after the second that follows.
    game.RunFrames(2);
    Popup::Open("Second");
    game.RunSeconds(1);
    EXPECT_TRUE(ui::driver::Shows("Second"));
    // The second call passes no buttons, so the one from the first must not linger.
    EXPECT_FALSE(ui::driver::Shows("Yes"));
}

TEST(SelectObjectUI, HighlightsUnderThePointerOnceItsDelayIsOver) {
    HeadlessGame game;
    engine::Handle<engine::Object> highlight;
    ui::Ref<> button;
    const ui::Node mark = ui::Stack().With([&](ui::Element& element) { highlight = element.Owner(); });
    const ui::Node control = ui::Pressable(ui::Button::Kind::Normal, {mark})
                                 .Size(100, 50)
                                 .Bind(button)
                                 .With([&](ui::Element& element) {
                                     auto& selector = element.Owner().Add<SelectObjectUI>();
                                     // Reads the handle that the hook of mark fills in, so the
                                     // child has to be built before this hook of its parent runs.
                                     selector.select = highlight;
                                     selector.delayTime = 1;
                                 });
    ui::Screen(0, {control}).Build(game.GetEngine().Root());

    ui::driver::Hover(*button);
    EXPECT_FALSE(highlight->IsActive());
    game.RunSeconds(1.1);
    EXPECT_TRUE(highlight->IsActive());
    // Leaving the button hides the highlight at once; no game time passes before the check.
    ui::driver::MoveTo({1, 1});
    EXPECT_FALSE(highlight->IsActive());
}

TEST(SwitchSizeCanvas, ActsOnlyOnVeryWideScreens) {
    // 2160 by 1080 is exactly two to one and counts as very wide, while one pixel less does not.
    for (const auto& [width, acts] : {std::pair{2160, true}, {2159, false}}) {
        HeadlessGame game;
        engine::Use<engine::Screen>().SetSize(width, 1080);
        engine::Object& canvas = ui::Screen(0).Build(game.GetEngine().Root()).Owner();
        canvas.Add<SwitchSizeCanvas>();
        game.RunFrames(1);
        // The optional stays empty unless the component has stepped in.
        EXPECT_EQ(canvas.Get<ui::Canvas>().matchWidthOrHeight.has_value(), acts);
    }
}

}  // namespace
}  // namespace airline
