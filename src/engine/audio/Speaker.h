#pragma once

#include <map>
#include <memory>

struct Mix_Chunk;
using Mix_Music = struct _Mix_Music;

namespace engine {

class AudioClip;
class AudioMixer;
class AudioSource;

/// The sound device. It makes heard what the AudioMixer says is playing, and does nothing where there is no
/// device. Short clips are decoded once and may overlap; long ones are streamed, the latest one at a time.
class Speaker {
public:
    Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// Starts, stops and adjusts voices; called once a frame.
    void Follow(const AudioMixer& mixer);

private:
    static constexpr int kMusicChannel = -2;
    static constexpr int kNoChannel = -1;

    using Clip = std::shared_ptr<const AudioClip>;

    int StartEffect(const AudioSource& source, int volume);
    int StartMusic(const AudioSource& source, int volume);
    void Stop(int channel);
    bool IsTaken(int channel) const;

    bool open_ = false;
    /// By the number of the play.
    std::map<int, int> channels_;
    std::map<Clip, Mix_Chunk*> decoded_;
    Clip musicClip_;
    Mix_Music* music_ = nullptr;
};

}  // namespace engine
