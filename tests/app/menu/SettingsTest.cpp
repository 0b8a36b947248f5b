/*
 * Checks that the settings panel stores what is chosen, applies it at once and brings it back
 * after a restart. Most tests use the panel of the main menu, which the fixture finds anew after
 * each boot; the last one opens the panel from the pause menu of a running game. A choice passes
 * from a button or slider to PlayerSave and to its target, such as the labels, the mixer or the
 * music source. KeepForNextRun then carries the settings into the save file without the unsaved
 * progress of the game.
 */
#include <gmock/gmock.h>

#include "app/SettingKeys.h"
#include "app/flow/SceneNames.h"
#include "app/menu/Menu.h"
#include "app/save/PlayerSave.h"
#include "app/save/PlayerSaveFile.h"
#include "app/settings/Settings.h"
#include "app/sound/MusicLevel.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/widgets/Popup.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Files.h"
#include "engine/scene/Scenes.h"
#include "screens/game/GameUI.h"
#include "screens/pause/PauseMenu.h"
#include "sim/GameController.h"
#include "support/engine/Offscreen.h"
#include "support/engine/UiDriver.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

namespace driver = ui::driver;

class SettingsPanel : public testing::Test {
protected:
    // Also called in the middle of a test to start a new run. The panel belongs to the scene, so
    // the handle is fetched again each time.
    void Boot() {
        game.Restart();
        game.BootToMenu();
        panel = Menu::instance->panelSettings->Owner().FindInParents<Settings>();
    }

    void SetUp() override { Boot(); }

    HeadlessGame game;
    engine::Handle<Settings> panel;
};

TEST_F(SettingsPanel, AChangeOfLanguageReachesEveryLabelAtOnce) {
    driver::Click("Settings");
    driver::Click("Deutsch");
    EXPECT_EQ(PlayerSave::GetString("SLanguageLL"), "DE_de");
    EXPECT_EQ(PlayerSave::GetInt("lang_index"), 3);
    EXPECT_TRUE(game.log.Contains("languages_use key=DE_de"));
    EXPECT_TRUE(panel->btnsLang.at(0)->IsInteractable());
    // The button of the current language is disabled, and the one left behind can be pressed
    // again.
    EXPECT_FALSE(panel->btnsLang.at(3)->IsInteractable());
    // The date joins a translated month with a number, so it has to be composed anew in the new
    // language.
    EXPECT_EQ(panel->rightDate->Text(), LocalizationManager::GetWord(text::Month(1)) + " 23");

    // None of these English texts may be left in the menu, not even the question of a dialog that
    // is not open.
    Menu::instance->Owner().ForEach<ui::Label>([](const ui::Label& label) {
        EXPECT_THAT(label.Text(), testing::Not(testing::AnyOf("Continue", "Quit the game?", "Settings")));
    });
    driver::Click(*panel->btnsLang.at(0));
    EXPECT_TRUE(driver::Shows("Master volume"));
}

TEST_F(SettingsPanel, FitsInEveryLanguage) {
    driver::Click("Settings");
    for (const auto& button : panel->btnsLang) {
        driver::Click(*button);
        EXPECT_THAT(driver::Audit(), testing::IsEmpty()) << LocalizationManager::lang;
        // The language is part of the name, so the pictures do not overwrite one another.
        engine::SaveScreenshot("settings-" + LocalizationManager::lang);
    }
}

TEST_F(SettingsPanel, StoresDefaultsOnOpeningAndEveryChangeAfterIt) {
    driver::Click("Settings");
    // Opening the panel is enough to store these; a key that was never set reads as 0.
    for (const char* key : {"Volume", "speedZ", "zoom"}) EXPECT_EQ(PlayerSave::GetFloat(key), 1) << key;
    EXPECT_EQ(PlayerSave::GetFloat("speedXY"), setting::kUsualRotationSpeed);
    EXPECT_EQ(PlayerSave::GetFloat("speed_cursor"), 160);

    panel->sliderZoom->SetValue(2);
    panel->sliderVolume->SetValue(0.5f);
    panel->sliderMusic->SetValue(0.25f);
    EXPECT_EQ(PlayerSave::GetFloat("zoom"), 2);
    // The mixer works in decibels: 20 * log10(0.5) is about -6.02. The music source below takes
    // the slider's value as it is.
    EXPECT_NEAR(engine::Use<engine::AudioMixer>().Volume(), -6.02, 0.01);
    EXPECT_EQ(Menu::instance->music->volume, 0.25f);

    driver::Click("Miles");
    EXPECT_EQ(PlayerSave::GetInt("system_measure"), 1);
    EXPECT_TRUE(panel->btnsMeasure[0]->IsInteractable());
    EXPECT_FALSE(panel->btnsMeasure[1]->IsInteractable());
}

TEST_F(SettingsPanel, IsNotFilledWhileASaveIsUnderWay) {
    // With a save under way, opening must not write the defaults, so the key stays unset and reads
    // as 0.
    panel->isSaving = [] { return true; };
    panel->OpenSettings();
    EXPECT_EQ(PlayerSave::GetFloat("speedXY"), 0);
}

TEST_F(SettingsPanel, SilenceSurvivesARestartAndTheSavedGameIsNotTouched) {
    PlayerSave::SetInt("game_year", 2020);
    PlayerSaveFile::SaveFile();
    // Set in memory only. Keeping the settings must not take it along, so the next run finds the
    // 2020 of the file.
    PlayerSave::SetInt("game_year", 2030);
    driver::Click("Settings");
    panel->sliderVolume->SetValue(0);
    panel->sliderMusic->SetValue(0);
    Settings::KeepForNextRun();

    Boot();
    driver::Click("Settings");
    // Gain is checked instead of decibels because silence has no finite decibel value.
    EXPECT_EQ(engine::Use<engine::AudioMixer>().Gain(), 0);
    EXPECT_EQ(Menu::instance->music->volume, 0);
    EXPECT_EQ(PlayerSave::GetInt("game_year"), 2020);
}

// The damaged file has been copied aside, so the settings go into a fresh file rather than being lost.
TEST_F(SettingsPanel, ALanguageChosenBesideADamagedSaveOutlivesIt) {
    engine::WriteFile(PlayerSaveFile::saveFile(), "junk");
    // The boot in SetUp came before the damaged file, so a second one is needed to read it.
    Boot();
    ASSERT_TRUE(Popup::isActive());
    Popup::Close();
    game.RunSeconds(0.5);
    driver::Click("Settings");
    driver::Click("Deutsch");
    Settings::KeepForNextRun();

    Boot();
    EXPECT_EQ(LocalizationManager::lang, "DE_de");
    // The fresh file reads well, so nothing is reported, while the copy of the damaged one is
    // still there.
    EXPECT_FALSE(Popup::isActive());
    EXPECT_EQ(engine::ReadFile(PlayerSaveFile::saveFile().string() + ".damaged-1"), "junk");
}

TEST(SettingsInTheGame, TheMusicSliderReachesTheMusicThatPlays) {
    HeadlessGame game;
    game.LoadScene(scene::kGame);
    // The hub is asked only once the controller exists; the order of the two conditions matters.
    ASSERT_TRUE(game.RunUntil([] { return GameController::instance && !Hub().isLoadingWait; }));
    game.RunFrames(2);
    engine::Handle<engine::AudioSource> music;
    // The source has no name to look it up by, so it is found through the MusicLevel on the same
    // object.
    engine::Use<engine::Scenes>().ActiveRoot().ForEach<MusicLevel>(
        [&music](MusicLevel& level) { music = level.Owner().Get<engine::AudioSource>(); });
    ASSERT_TRUE(music);

    Settings& panel = *GameUI::instance->pauseMenu->settings;
    GameUI::instance->pauseMenu->OpenSettingsPanel();
    panel.sliderMusic->SetValue(0.25f);
    EXPECT_EQ(music->volume, 0.25f);
    EXPECT_EQ(PlayerSave::GetFloat("VolumeMusic"), 0.25f);
}

}  // namespace
}  // namespace airline
