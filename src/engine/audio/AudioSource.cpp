/*
 * Keeps a source's place in its clip by the clock; starting enters it in the mixer's list, and the
 * mixer then advances it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    PlayScheduled(AudioMixer::Time());
}

void AudioSource::PlayScheduled(double startTime) {
    if (!clip_) return;
    auto& mixer = Use<AudioMixer>();
    // A restart must leave one entry, not two.
    std::erase(mixer.playing_, this);
    mixer.playing_.emplace_back(this);
    playNumber_ = ++mixer.playCount_;
    startTime_ = startTime;
    time_ = 0;
}

void AudioSource::Stop() {
    startTime_.reset();
    time_ = 0;
}

void AudioSource::Advance(double now) {
    // A start still ahead counts as 0 seconds. After 7 seconds of a 3 second clip, a loop stands
    // at 1 and a single play ends at 3.
    const auto played = static_cast<float>(std::max(now - *startTime_, 0.0));
    const float length = clip_->Length();
    time_ = loop && length > 0 ? std::fmod(played, length) : std::min(played, length);
    if (!loop && played >= length) startTime_.reset();
}

}  // namespace engine
