/*
 * Plays effects and music in a headless game and advances game time to see when an audio source is
 * heard. The effects go through SoundManager's static calls and its shared instance, so a
 * HeadlessGame has to exist first. MusicLevel is added to an object of its own, after the audio
 * source that the test watches.
 */
#include <gtest/gtest.h>

#include "app/SettingKeys.h"
#include "app/save/PlayerSave.h"
#include "app/sound/MusicLevel.h"
#include "app/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

TEST(SoundManager, HoldsBackASoundThatWasJustPlayed) {
    HeadlessGame game;
    SoundManager::Play("no such sound");
    EXPECT_EQ(PlayerSave::GetFloat(setting::kVolume), 1);
    const auto player = SoundManager::instance->GetSound(SoundManager::CLICK_BTN)->player;
    // The pauses add up. After the click heard at 0.5 s, one 0.2 s later is held back, but the
    // next, 0.4 s after the heard one, plays: a click held back does not start the wait again.
    for (const auto& [pause, isHeard] : {std::pair{0.0, false}, {0.5, true}, {0.2, false}, {0.2, true}}) {
        game.RunSeconds(pause);
        // Cuts off the previous click, so that isPlaying tells of the coming call alone.
        player->Stop();
        SoundManager::PlayClick();
        EXPECT_EQ(player->isPlaying(), isHeard) << pause;
    }
    EXPECT_TRUE(game.log.Errors().empty());
}

TEST(SoundManager, ClearsAwayTheCopiesThatOverlap) {
    HeadlessGame game;
    SoundManager::PlayClick();
    const engine::Object& manager = SoundManager::instance->Owner();
    const int players = manager.ChildCount();
    for (int i = 0; i < 2; ++i) {
        game.RunSeconds(0.2);
        SoundManager::Play(SoundManager::kRoulette);
    }
    EXPECT_EQ(manager.ChildCount(), players + 2);
    game.RunSeconds(2.1);
    EXPECT_EQ(manager.ChildCount(), players);
}

TEST(MusicLevel, WaitsForTheWorldAndNeverRepeatsAClip) {
    HeadlessGame game;
    PlayerSave::SetFloat(setting::kMusicVolume, 0.25f);
    engine::Object& object = game.GetEngine().Root().AddChild();
    const auto& player = object.Add<engine::AudioSource>();
    auto& music = object.Add<MusicLevel>();
    music.clips = {"audio/level_up.ogg", "audio/level_down.ogg"};
    bool isLoading = true;
    music.isLoadingWait = [&] { return isLoading; };

    game.RunSeconds(1);
    EXPECT_FALSE(player.isPlaying());
    isLoading = false;
    for (int round = 0, previous = -1; round < 8; ++round) {
        ASSERT_TRUE(game.RunUntil([&] { return player.isPlaying(); }));
        // std::exchange stores the new index and returns the old one, so each round is compared
        // with the one before. The -1 at the start lets the first round pass.
        EXPECT_NE(std::exchange(previous, music.lastClip), music.lastClip);
        ASSERT_TRUE(game.RunUntil([&] { return !player.isPlaying(); }));
    }
    EXPECT_EQ(player.volume, 0.25f);
}

}  // namespace
}  // namespace airline
