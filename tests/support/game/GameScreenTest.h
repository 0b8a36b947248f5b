#pragma once

#include <gmock/gmock.h>

#include "app/flow/Fade.h"
#include "app/flow/SceneNames.h"
#include "company/books/MyCompany.h"
#include "screens/game/GameUI.h"
#include "sim/GameController.h"
#include "sim/TimeController.h"
#include "sim/city/City.h"
#include "support/engine/Offscreen.h"
#include "support/engine/UiDriver.h"
#include "support/game/HeadlessGame.h"

namespace airline {

namespace driver = ui::driver;

/// A new game in the shipped world, played through the screen. Its calendar stands still until a test starts
/// it, and any error in the log fails the test.
class GameScreenTest : public testing::Test {
protected:
    void SetUp() override {
        game.LoadScene(scene::kGame);
        ASSERT_TRUE(game.RunUntil([] { return MyCompany::instance->isLoad && Fade::list.empty(); }));
        TimeController::instance->speed = 0;
        game.RunSeconds(1);
    }

    void TearDown() override { EXPECT_THAT(game.log.Errors(), testing::IsEmpty()); }

    static City& CityOf(std::string_view airportCode) { return *Hub().FindCity(airportCode); }

    /// By its button on the rail.
    void Open(MainPanel which) {
        driver::Click(GameUI::instance->RailButton(which));
        game.RunFrames(2);
    }

    /// Runs the calendar into the next day, and through that day's tick.
    void TurnDay() {
        TimeController::instance->dayTimer = kHoursPerDay;
        game.RunFrames(2);
    }

    static void ExpectTidy(std::string_view screenshotName) {
        EXPECT_THAT(driver::AuditAllScreens(screenshotName), testing::IsEmpty()) << screenshotName;
    }

    HeadlessGame game;
};

}  // namespace airline
