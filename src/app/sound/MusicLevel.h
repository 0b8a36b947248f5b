#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace airline {

/// The game's music: clips in random order on the audio source beside it, never the same one twice in a row.
/// Only the clip that is playing is in memory.
class MusicLevel : public engine::Component {
public:
    /// Paths in the data folder.
    std::vector<std::string> clips;
    int lastClip = 0;
    /// When set, the player is scheduled to start at this time of the mixer.
    float setTime = 0;
    /// The music starts when this no longer holds.
    std::function<bool()> isLoadingWait;

    /// Position and length, for inspection: "12.30 / 95.00".
    std::string timer() const;

protected:
    void Start() override { StartRoutine(_Play()); }

private:
    engine::Routine _Play();
    engine::Routine _PlayClip(int index);
    int DrawAnotherClip() const;

    engine::Handle<engine::AudioSource> player_;
};

/// Reads a clip off the main thread and plays it. When it cannot be read, the player is left with none.
engine::Routine PlayInBackground(engine::Handle<engine::AudioSource> player, std::string clip);

}  // namespace airline
