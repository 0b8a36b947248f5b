/*
 * Turns the volume into a gain and keeps the list of playing sources, which AudioSource fills as
 * it starts.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/scene/Time.h"

namespace engine {

void AudioMixer::SetVolume(float decibels) {
    decibels_ = decibels > kSilentDecibels ? decibels : kSilentDecibels;
}

float AudioMixer::Gain() const {
    // A step of 20 decibels is a factor of ten: 0 gives 1 and -20 gives 0.1.
    return decibels_ > kSilentDecibels ? std::pow(10.0f, decibels_ / 20) : 0;
}

double AudioMixer::Time() {
    return Time::Real();
}

std::vector<const AudioSource*> AudioMixer::Sounding() const {
    std::vector<const AudioSource*> sounding;
    for (const auto& source : playing_) {
        if (source && source->isPlaying() && *source->startTime_ <= Time()) sounding.push_back(source.Get());
    }
    return sounding;
}

void AudioMixer::BeginFrame() {
    // Ended sources go first, because Advance reads a start time that they no longer have.
    std::erase_if(playing_, [](const auto& source) { return !source || !source->isPlaying(); });
    for (const auto& source : playing_) source->Advance(Time());
}

}  // namespace engine
