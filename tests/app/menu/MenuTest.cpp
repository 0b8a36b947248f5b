/*
 * Drives the main menu by keys and clicks and checks what reaches the save, the scenes and the
 * screen. The fixture boots the menu with or without a saved game and counts entries into the game
 * scene, so a test can tell one entry from none or two. Saved values have to be in the file before
 * the boot, because the restart in it drops what is only in memory. The play time test needs no
 * menu and works on the stored text alone.
 */
#include <gmock/gmock.h>

#include "app/flow/SceneNames.h"
#include "app/menu/Menu.h"
#include "app/menu/PlayTime.h"
#include "app/save/PlayerSave.h"
#include "app/save/PlayerSaveFile.h"
#include "app/text/LocalizationManager.h"
#include "app/widgets/Popup.h"
#include "engine/io/Paths.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/engine/Offscreen.h"
#include "support/engine/UiDriver.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

using engine::Key;
using testing::IsEmpty;
namespace driver = ui::driver;

class MainMenu : public testing::Test {
protected:
    /// Boots with a stand-in for the game scene, which counts how often it is entered.
    void Boot() {
        game.Restart();
        // Registered between the restart and the boot, so it is in place before a button can ask
        // for the game scene.
        engine::Use<engine::Scenes>().Register(scene::kGame, [this](engine::Object&) { ++gamesEntered; });
        game.BootToMenu();
    }

    void BootWithSavedGame() {
        PlayerSave::SetFloat("game_day_timer", 3);
        PlayerSave::SetString("play_time", "1842");
        PlayerSaveFile::SaveFile();
        Boot();
    }

    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            driver::Press(key);
            // Gives the menu time to react to one key before the next arrives.
            game.RunSeconds(0.2);
        }
    }

    void ExpectToEnterTheGame() {
        game.RunSeconds(3);
        EXPECT_EQ(gamesEntered, 1);
        EXPECT_FALSE(Menu::instance);
        EXPECT_FALSE(engine::Use<engine::Scenes>().IsLoaded(scene::kEmpty));
        EXPECT_THAT(game.log.Errors(), IsEmpty());
    }

    HeadlessGame game;
    int gamesEntered = 0;
};

TEST_F(MainMenu, AFirstRunComesUpQuicklyAndStartsWithoutAsking) {
    Boot();
    EXPECT_LT(engine::Time::Real(), 2);
    EXPECT_EQ(PlayerSave::GetFloat("VolumeMusic"), 1);
    EXPECT_TRUE(Menu::instance->music->isPlaying());
    EXPECT_FALSE(Menu::instance->btnContinue->IsInteractable());

    // No key here answers a question: without a saved game there is nothing for a new one to wipe.
    // The mode is switched on the way, hence the 1 below.
    Press({Key::Enter, Key::Right, Key::Enter, Key::Down, Key::Enter});
    ExpectToEnterTheGame();
    EXPECT_EQ(PlayerSave::GetInt("relaxing_mode"), 1);
}

TEST_F(MainMenu, BackingOutOfANewGameLeavesTheSavedOneAsItWas) {
    BootWithSavedGame();
    for (const char* button : {"New game", "Relaxing", "Start", "No", "Continue"}) driver::Click(button);
    // Asks for a new game after Continue has been chosen. It must neither enter the scene a second
    // time nor wipe the day timer, which stays at 3.
    Menu::instance->NewGame(false);
    ExpectToEnterTheGame();
    EXPECT_EQ(PlayerSave::GetInt("relaxing_mode"), 0);
    EXPECT_EQ(PlayerSave::GetFloat("game_day_timer"), 3);
}

TEST_F(MainMenu, AConfirmedNewGameWipesTheOldOneAndTakesTheModeShown) {
    BootWithSavedGame();
    // Neither this stored 1 nor the Relaxing choice given up with Back may count: the dialog opens
    // afresh in the normal mode, so 0 is stored.
    PlayerSave::SetInt("relaxing_mode", 1);
    for (const char* button : {"New game", "Relaxing", "Back", "New game", "Start", "Yes"})
        driver::Click(button);
    ExpectToEnterTheGame();
    EXPECT_EQ(PlayerSave::GetInt("relaxing_mode"), 0);
    EXPECT_EQ(PlayerSave::GetFloat("game_day_timer"), 0);
    // The total play time outlives the wipe, unlike the day timer.
    EXPECT_EQ(PlayerSave::GetString("play_time"), "1842");
}

TEST_F(MainMenu, QuitsOnlyWhenConfirmed) {
    Boot();
    // The first Enter opens the question, Escape refuses it and the last Enter opens it again, so
    // one more is needed to quit.
    Press({Key::Down, Key::Down, Key::Enter, Key::Escape, Key::Enter});
    EXPECT_FALSE(game.GetEngine().IsQuitting());
    Press({Key::Enter});
    EXPECT_TRUE(game.GetEngine().IsQuitting());
}

TEST_F(MainMenu, ADamagedSaveIsKeptOncePerContentAndReported) {
    // The same content keeps copy 1 on the second boot, and new content takes number 2.
    for (const auto& [content, copy] : {std::pair{"junk", "1"}, {"junk", "1"}, {"other junk", "2"}}) {
        engine::WriteFile(PlayerSaveFile::saveFile(), content);
        Boot();
        const std::string path = PlayerSaveFile::saveFile().string() + ".damaged-" + copy;
        EXPECT_EQ(engine::ReadFile(path), content);
        EXPECT_TRUE(driver::Shows(path));
        EXPECT_TRUE(driver::Shows("Version 1."));
    }
    // The save file itself and its two copies.
    EXPECT_EQ(engine::ListFiles(engine::Paths::UserData()).size(), 3U);
    EXPECT_THAT(driver::Audit(), IsEmpty());
    engine::SaveScreenshot("menu-damaged");

    // Closes the report; coming back to the menu in the same run must not bring it up again.
    Press({Key::Enter});
    game.LoadScene(scene::kMenu);
    game.RunSeconds(1);
    EXPECT_FALSE(Popup::isActive());
}

TEST_F(MainMenu, EveryDialogFitsEveryScreen) {
    BootWithSavedGame();
    for (const char* button : {"New game", "Start", "No", "Quit", "No", "Settings", "Credits"}) {
        driver::Click(button);
        // The shapes run from 4:3 to 20:9, and the widths all differ, so the width alone names the
        // one that failed.
        for (const auto& [width, height] : {std::pair{2048, 1536}, {2400, 1080}, {1920, 1080}, {1280, 720}}) {
            engine::Use<engine::Screen>().SetSize(width, height);
            game.RunSeconds(0.2);
            EXPECT_THAT(driver::Audit(), IsEmpty()) << button << " at " << width;
        }
        engine::SaveScreenshot(std::string("menu-") + button);
    }
}

TEST(PlayTime, ShowsWholeMinutesAndCountsAnythingElseAsNone) {
    const HeadlessGame game;
    LocalizationManager::Load();
    // 1530 minutes are 1440 for the day plus 90, so 1h:30m. Zero hours are left out, and without a
    // day the text starts with a space.
    const std::pair<const char*, const char*> cases[] = {{"1530", "1d 1h:30m"}, {"1440", "1d 0m"},
                                                         {"45", " 45m"},        {"", " 0m"},
                                                         {"soon", " 0m"},       {"12,5", " 0m"}};
    for (const auto& [stored, shown] : cases) {
        PlayerSave::SetString("play_time", stored);
        EXPECT_EQ(PlayTimeText(StoredPlayMinutes()), shown);
    }
    // The unreadable "12,5" of the last case has been replaced in the save too.
    EXPECT_EQ(PlayerSave::GetString("play_time"), "0");
}

}  // namespace
}  // namespace airline
