#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/System.h"

namespace engine {

/// Keeps the playing sources in time and holds the master volume. The Speaker makes it heard.
class AudioMixer : public System {
public:
    /// This level and everything below it is silence.
    static constexpr float kSilentDecibels = -80;

    float Volume() const { return decibels_; }
    void SetVolume(float decibels);
    /// The volume as a factor on the samples.
    float Gain() const;

    /// The clock of AudioSource::PlayScheduled, in seconds.
    static double Time();

    /// The sources that can be heard now.
    std::vector<const AudioSource*> Sounding() const;

    void BeginFrame() override;

private:
    friend class AudioSource;

    float decibels_ = 0;
    int playCount_ = 0;
    std::vector<Handle<AudioSource>> playing_;
};

}  // namespace engine
