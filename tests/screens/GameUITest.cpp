#include <filesystem>

#include "app/save/PlayerSaveFile.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "engine/render/world/Camera.h"
#include "screens/hover/HoverCards.h"
#include "screens/notices/LeftMessageControl.h"
#include "screens/pause/PauseMenu.h"
#include "support/game/GameScreenTest.h"

namespace airline {
namespace {

using engine::Key;

class GameUITest : public GameScreenTest {
protected:
    static PauseMenu& Menu() { return *GameUI::instance->pauseMenu; }
    static bool Reminds() { return driver::Shows("last saved 5 min ago"); }

    void GoUnsavedForFiveMinutes() {
        TimeController::instance->lastTimeSave = 301;
        game.RunSeconds(1);
        ASSERT_TRUE(Reminds());
    }

    void SaveFromThePauseMenu(const ui::Element& outcome) {
        driver::Press(Key::Escape);
        game.RunSeconds(0.5);
        driver::Click(*Menu().btnSaveInPause);
        ASSERT_TRUE(game.RunUntil([&] { return outcome.IsShown(); }));
        game.RunSeconds(2);
    }

    void Resume() {
        driver::Click(LocalizationManager::GetWord(text::kClose));
        game.RunSeconds(0.5);
        driver::Click(LocalizationManager::GetWord(text::kPauseResume));
        game.RunSeconds(2);
    }
};

TEST_F(GameUITest, EscapeClosesWhatIsOpenBeforeItPausesTheCalendar) {
    TimeController::instance->speed = 1;
    Open(MainPanel::Banks);
    driver::Press(Key::Escape);
    game.RunSeconds(0.5);
    EXPECT_FALSE(GameUI::instance->IsOpenAnyPanel());
    EXPECT_FALSE(Menu().panelPause->IsShown());

    driver::Press(Key::Escape);
    const float hour = TimeController::instance->dayTimer;
    game.RunSeconds(1);
    EXPECT_EQ(TimeController::instance->dayTimer, hour);
    driver::Press(Key::Escape);
    game.RunSeconds(1);
    EXPECT_GT(TimeController::instance->dayTimer, hour);
}

TEST_F(GameUITest, ACityShowsItsCardUnderThePointerAndItsPanelOnAClick) {
    const engine::Vec2 london = engine::Camera::Main()->WorldToScreenPoint(CityOf("LHR").Position());
    driver::MoveTo(london);
    game.RunFrames(3);
    EXPECT_TRUE(driver::Shows("LHR"));
    driver::ClickAt(london);
    game.RunSeconds(0.5);
    EXPECT_TRUE(GameUI::instance->panelCity->IsShown());
    EXPECT_EQ(GameUI::instance->currentCity->id, CityOf("LHR").id);
    EXPECT_FALSE(GameUI::instance->hoverCards->panelSmallCity->IsShown());
}

TEST_F(GameUITest, AFailedSaveSaysSoKeepsTheReminderAndCanBeTriedAgain) {
    GoUnsavedForFiveMinutes();
    std::filesystem::create_directories(PlayerSaveFile::saveFile() / "in the way");
    SaveFromThePauseMenu(*Menu().panelSaveFailed);
    EXPECT_FALSE(Menu().panelSaved->IsShown());
    EXPECT_FALSE(game.log.Contains("Token for cloud save"));
    EXPECT_THAT(game.log.Errors(), testing::Not(testing::IsEmpty()));
    game.log.Clear();
    Resume();
    EXPECT_TRUE(Reminds());

    std::filesystem::remove_all(PlayerSaveFile::saveFile());
    SaveFromThePauseMenu(*Menu().panelSaved);
    EXPECT_TRUE(game.log.Contains("Token for cloud save"));
    Resume();
    EXPECT_FALSE(Reminds());
}

TEST_F(GameUITest, TheReminderSavesWithoutAConfirmation) {
    GoUnsavedForFiveMinutes();
    driver::Click(LocalizationManager::GetWord(text::kPauseSave));
    ASSERT_TRUE(game.RunUntil([] { return std::filesystem::exists(PlayerSaveFile::saveFile()); }));
    game.RunSeconds(1);
    EXPECT_FALSE(Reminds());
    EXPECT_FALSE(Menu().panelSaved->IsShown());
}

TEST_F(GameUITest, NoticesLeaveInTheirOwnTimeUnlessPermanent) {
    const LeftMessageControl& feed = *LeftMessageControl::instance;
    feed.Create("Brief", {}, true, true, false, {}).timeToClose = 1;
    feed.Create("Usual", {}, true, true, false, {});
    feed.Create("Permanent", {}, true, true, true, {}).timeToClose = 1;
    game.RunSeconds(3);
    EXPECT_FALSE(driver::Shows("Brief"));
    EXPECT_TRUE(driver::Shows("Usual"));
    EXPECT_TRUE(driver::Shows("Permanent"));
}

}  // namespace
}  // namespace airline
