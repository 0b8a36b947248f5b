#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time through the AudioMixer. It keeps time by the engine's unscaled clock, so it
/// behaves the same with no sound device, and falls silent when its object is switched off or destroyed.
class AudioSource : public Component {
public:
    /// Between 0 and 1; it may be changed while playing.
    float volume = 1;
    bool loop = false;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// Stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// Starts from the beginning, also when it is playing already. Without a clip it does nothing.
    void Play();
    /// Starts at this AudioMixer::Time(), and counts as playing from now on.
    void PlayScheduled(double startTime);
    void Stop();

    bool isPlaying() const { return startTime_.has_value(); }
    /// Seconds into the clip. It stays at the clip's length once that has played out.
    float time() const { return time_; }

    /// Differs from one Play to the next, and between sources.
    int PlayNumber() const { return playNumber_; }

private:
    friend class AudioMixer;

    void OnDisable() override { Stop(); }
    void Advance(double now);

    int playNumber_ = 0;
    std::shared_ptr<const AudioClip> clip_;
    std::optional<double> startTime_;
    float time_ = 0;
};

}  // namespace engine
