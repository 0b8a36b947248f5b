/*
 * Events are queued first and then taken in by engine steps, and the tests check what a frame can
 * observe after a step. Events that would hide one another within a frame are spread over several
 * steps. Queue order is therefore kept at the price of some delay.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

class InputTest : public testing::Test {
protected:
    void Finger(int finger, TouchPhase phase, Vec2 position) {
        input_.Post(input::TouchChanged{finger, phase, position});
    }

    Engine engine_;
    Input& input_ = Use<Input>();
};

TEST_F(InputTest, AClickShorterThanAFrameIsSeenWhereItHappened) {
    input_.MoveMouse({10, 20});
    input_.Tap(MouseButton::Left);
    // This move waits behind the click: the press shows in the first step, the release in the
    // second, both still at 10, 20, and the move in the third.
    input_.MoveMouse({300, 20});

    engine_.Step();
    EXPECT_TRUE(input_.WasPressed(MouseButton::Left));
    EXPECT_TRUE(input_.IsHeld(MouseButton::Left));
    engine_.Step();
    EXPECT_FALSE(input_.WasPressed(MouseButton::Left));
    EXPECT_TRUE(input_.WasReleased(MouseButton::Left));
    EXPECT_EQ(input_.MousePosition(), Vec2(10, 20));
    engine_.Step();
    // 300 - 10 = 290, the whole distance, in the step that takes the move.
    EXPECT_EQ(input_.MouseDelta(), Vec2(290, 0));
    EXPECT_FALSE(input_.HasQueuedEvents());
}

TEST_F(InputTest, FastTypingKeepsItsOrderAndItsModifiers) {
    input_.Type("ab");
    input_.Set(Key::Backspace, true);
    // A second press without a release is a key repeat: it counts as typed but not as pressed.
    input_.Set(Key::Backspace, true);
    input_.Set(Key::Backspace, false);
    input_.Set(Key::Control, true);
    input_.Tap(Key::V);
    input_.Set(Key::Control, false);
    input_.Type("c");

    std::string seen;
    // One pass is one frame, and the number of frames needed is left open. Control must still be
    // held in the frame that shows V.
    while (input_.HasQueuedEvents()) {
        engine_.Step();
        if (input_.WasTyped(Key::Backspace)) seen += input_.WasPressed(Key::Backspace) ? "<" : "(repeat)";
        if (input_.WasPressed(Key::V)) seen += input_.IsHeld(Key::Control) ? "^V" : "V";
        seen += input_.TypedText();
    }
    EXPECT_EQ(seen, "ab<(repeat)^Vc");
}

TEST_F(InputTest, TouchesGoThroughTheirPhasesAndOnlyTheFirstIsThePointer) {
    Finger(7, TouchPhase::Began, {100, 100});
    Finger(8, TouchPhase::Began, {200, 100});
    // Follows the start of the same finger, so it is held back one step; otherwise the Began phase
    // would never be seen.
    Finger(8, TouchPhase::Moved, {260, 100});
    engine_.Step();
    ASSERT_EQ(input_.Touches().size(), 2U);
    EXPECT_EQ(input_.Touches()[1].phase, TouchPhase::Began);
    EXPECT_TRUE(input_.WasPressed(MouseButton::Left));
    // The pointer jumps to the first touch without reporting that jump as movement.
    EXPECT_EQ(input_.MouseDelta(), Vec2(0, 0));

    engine_.Step();
    EXPECT_EQ(input_.Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input_.Touches()[1].delta, Vec2(60, 0));
    // Finger 8 moved, but the pointer stays with finger 7.
    EXPECT_EQ(input_.MousePosition(), Vec2(100, 100));

    Finger(7, TouchPhase::Ended, {100, 100});
    engine_.Step();
    EXPECT_EQ(input_.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(input_.WasReleased(MouseButton::Left));
    engine_.Step();
    // An ended touch is reported for one step and then dropped, which leaves finger 8.
    EXPECT_EQ(input_.Touches().size(), 1U);
}

}  // namespace
}  // namespace engine
