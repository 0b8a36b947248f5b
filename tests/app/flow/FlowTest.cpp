/*
 * Runs the start-up flow in a headless game: how a fade covers and uncovers the world, which
 * poster the boot scene shows, and when the first analytics event is sent. The tests advance time
 * in steps and look just before and just after a change is due. Each case builds its own game, so
 * none depends on another.
 */
#include <gtest/gtest.h>

#include "app/flow/Fade.h"
#include "app/flow/Load.h"
#include "engine/io/Analytics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/engine/Offscreen.h"
#include "support/engine/UiDriver.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

TEST(Fade, ActsOnceWhenOpaqueAndStaysUntilClosedEvenWhilePaused) {
    HeadlessGame game;
    engine::Time::SetScale(0);
    const engine::Handle<Fade> fade = Fade::Create();
    fade->fadeTime = 1;
    int actions = 0;
    fade->_event = [&] { ++actions; };
    // Closing before the screen is opaque does not cancel the action: it is still due at 4.4 s,
    // has run once at 6.4 s, and the cover stays until the next call.
    Fade::Deactive();

    game.RunSeconds(4.4);
    EXPECT_EQ(actions, 0);
    game.RunSeconds(2);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(engine::Use<engine::Renderer>().IsWorldCovered());
    Fade::SetLabel("Loading");
    EXPECT_TRUE(ui::driver::Shows("Loading"));

    Fade::Deactive();
    // The world shows again by 2.9 s, while the fade object is gone only at 3.1 s.
    game.RunSeconds(2.9);
    EXPECT_TRUE(fade);
    EXPECT_FALSE(engine::Use<engine::Renderer>().IsWorldCovered());
    game.RunSeconds(0.2);
    EXPECT_FALSE(fade);
    // The scale was set to 0 above, so the fade has put it back to 1.
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST(Boot, PicksThePosterByTheScreensShape) {
    // 2400:1080 is about 2.2 and gets the wide poster, 1280:720 is about 1.8 and does not.
    for (const auto& [width, height, isWide] : {std::tuple{2400, 1080, true}, {1280, 720, false}}) {
        HeadlessGame game;
        engine::Use<engine::Screen>().SetSize(width, height);
        game.LoadScene(scene::kBoot);
        game.RunSeconds(0.4);
        const auto& load = engine::Use<engine::Scenes>().ActiveRoot().Get<Load>();
        EXPECT_EQ(load.posterWide->IsActive(), isWide);
        EXPECT_EQ(load.poster->IsActive(), !isWide);
        engine::SaveScreenshot("boot");
    }
}

TEST(Boot, OnlyAFailedConsentCheckStillSendsTheFirstEvent) {
    for (const bool isConsentError : {true, false}) {
        HeadlessGame game;
        engine::Use<engine::Analytics>().checkConsent = [isConsentError] {
            isConsentError ? throw engine::ConsentError("no answer") : throw std::runtime_error("no service");
        };
        game.BootToMenu();
        EXPECT_EQ(game.log.Contains("languages_use"), isConsentError);
    }
}

}  // namespace
}  // namespace airline
