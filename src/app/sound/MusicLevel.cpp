#include "app/sound/MusicLevel.h"

#include "app/SettingKeys.h"
#include "app/save/PlayerSave.h"
#include "app/text/NumberFormat.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/math/Checked.h"
#include "engine/math/Random.h"

namespace airline {
namespace {

/// A clip counts as ending this many seconds before its end.
constexpr float kEndingSeconds = 1;
/// The pause after a clip that cannot be read, so that the playlist does not try again in every frame.
constexpr float kGapSeconds = 30;

}  // namespace

engine::Routine PlayInBackground(engine::Handle<engine::AudioSource> player, std::string clip) {
    // The check takes the closure's copy constructor for the coroutine's own parameters. StartWorker keeps
    // the captures alive for as long as the worker runs.
    // NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
    const engine::WorkerHandle reader =
        player->StartWorker("Load music", engine::Priority::BelowNormal, [player, clip]() -> engine::Routine {
            player->SetClip(nullptr);
            player->SetClip(co_await engine::unlocked(
                [&clip] { return engine::AudioClip::Load(engine::Paths::GameData(clip)); }));
        });
    // NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)
    co_await engine::Until([&reader] { return !reader.IsRunning(); });
    player->Play();
}

std::string MusicLevel::timer() const {
    if (!player_ || !player_->clip()) return {};
    return Format(player_->time(), "F2") + " / " + Format(player_->clip()->Length(), "F2");
}

engine::Routine MusicLevel::_Play() {
    co_await engine::Until([this] { return !isLoadingWait || !isLoadingWait(); });
    player_ = Owner().Get<engine::AudioSource>();
    player_->volume = PlayerSave::GetFloat(setting::kMusicVolume);
    co_await _PlayClip(engine::Random::Range(0, engine::Count(clips)));

    for (bool isEnding = false;;) {
        co_await engine::NextFrame();
        if (setTime != 0) player_->PlayScheduled(std::exchange(setTime, 0));
        isEnding =
            isEnding || !player_->clip() || player_->time() >= player_->clip()->Length() - kEndingSeconds;
        if (!isEnding || player_->isPlaying()) continue;
        co_await _PlayClip(DrawAnotherClip());
        isEnding = false;
        engine::log::Info("play new music");
    }
}

engine::Routine MusicLevel::_PlayClip(int index) {
    co_await PlayInBackground(player_, clips.at(index));
    lastClip = index;
    if (!player_->clip()) co_await engine::RealSeconds(kGapSeconds);
}

int MusicLevel::DrawAnotherClip() const {
    if (clips.size() == 1) return 0;
    const int index = engine::Random::Range(0, engine::Count(clips) - 1);
    return index < lastClip ? index : index + 1;
}

}  // namespace airline
