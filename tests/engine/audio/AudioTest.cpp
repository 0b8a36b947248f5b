/*
 * A silent clip is played on one source while the engine is stepped by hand, and the tests read
 * the playing position and the mixer's list of sounding sources. Pass moves time on in fixed
 * steps, so positions can be computed exactly. Volume and file loading are checked apart from
 * playback.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        Build(engine_.Root(), "Player", [this](Object& object) { source_ = object.Add<AudioSource>(); });
        source_->SetClip(AudioClip::Silence(1));
    }

    void Pass(float seconds) {
        // An eighth of a second is exact in binary, so repeated steps add up without rounding
        // error.
        constexpr float kStep = 0.125f;
        for (; seconds > 0; seconds -= kStep) engine_.Step(kStep);
    }

    Engine engine_;
    AudioMixer& mixer_ = Use<AudioMixer>();
    Handle<AudioSource> source_;
};

TEST_F(AudioTest, AScheduledClipKeepsTimeInSilenceAndInAPausedGame) {
    // Playback must advance although game time stands still.
    Time::SetScale(0);
    source_->PlayScheduled(AudioMixer::Time() + 0.5);
    Pass(0.25f);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_TRUE(mixer_.Sounding().empty());
    Pass(0.75f);
    // One second has passed since scheduling, half of it before the start, so the clip is at 0.5.
    EXPECT_FLOAT_EQ(source_->time(), 0.5f);
    EXPECT_EQ(mixer_.Sounding().size(), 1U);
    Pass(2);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_FLOAT_EQ(source_->time(), 1);
}

TEST_F(AudioTest, ALoopPlaysUntilItsObjectIsSwitchedOff) {
    source_->loop = true;
    source_->Play();
    Pass(2.25f);
    // The clip lasts one second: two whole rounds and a quarter.
    EXPECT_FLOAT_EQ(source_->time(), 0.25f);
    source_->Owner().SetActive(false);
    // Checked without another step, so switching off must take effect at once.
    EXPECT_TRUE(mixer_.Sounding().empty());
}

TEST_F(AudioTest, TheVolumeIsInDecibelsDownToSilence) {
    for (const float gain : {1.0f, 0.5f, 0.0f}) {
        // Half gain is about -6 dB, and zero gain gives minus infinity, which Volume must still
        // report as a finite number.
        mixer_.SetVolume(20 * std::log10(gain));
        EXPECT_NEAR(mixer_.Gain(), gain, 1e-6);
        EXPECT_TRUE(std::isfinite(mixer_.Volume()));
    }
}

TEST(AudioClip, KnowsItsLengthWithoutADeviceAndRefusesOtherFiles) {
    EXPECT_GT(AudioClip::Load(Paths::GameData("audio/music/departures.ogg"))->Length(), 30);
    EXPECT_THROW(AudioClip::Load(Paths::GameData("audio/sounds.json")), FileError);
}

}  // namespace
}  // namespace engine
