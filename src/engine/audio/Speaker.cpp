/*
 * Mirrors the mixer's sounding sources onto SDL_mixer. Follow first stops the voices whose play
 * number is gone, then starts a voice for each new number and sets the volume of the others. The
 * clip's length decides between an effect channel and the single music stream. channels_ remembers
 * what each play was given, even if that was no channel, so that a play is started just once.
 */
#include "engine/audio/Speaker.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr float kLongestEffectSeconds = 10;

SDL_RWops* OpenBytes(const AudioClip& clip) {
    // The bytes are not copied, so the clip must outlive whatever reads from this.
    return SDL_RWFromConstMem(clip.Encoded().data(), static_cast<int>(clip.Encoded().size()));
}

int ToDeviceVolume(float gain) {
    return gain > 0 ? static_cast<int>(std::lround(std::min(gain, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

}  // namespace

Speaker::Speaker() {
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    if (open_) {
        Mix_AllocateChannels(kEffectChannels);
    } else {
        log::Info("No sound device, so playing in silence ({})", SDL_GetError());
    }
}

Speaker::~Speaker() {
    if (open_) {
        Stop(kMusicChannel);
        // Chunks go before the device closes, since a channel may still be playing one;
        // Mix_FreeChunk halts it.
        for (const auto& [clip, chunk] : decoded_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Follow(const AudioMixer& mixer) {
    if (!open_) return;
    const auto sources = mixer.Sounding();
    // Matching by play number makes a restarted source count as over here, and its new play gets a
    // voice of its own below.
    std::erase_if(channels_, [&](const auto& entry) {
        const bool over = std::none_of(sources.begin(), sources.end(), [&](const auto* source) {
            return source->PlayNumber() == entry.first;
        });
        if (over) Stop(entry.second);
        return over;
    });

    for (const AudioSource* source : sources) {
        const int volume = ToDeviceVolume(source->volume * mixer.Gain());
        const auto playing = channels_.find(source->PlayNumber());
        if (playing == channels_.end()) {
            const bool isLong = source->clip()->Length() > kLongestEffectSeconds;
            // The right side runs before the entry is made, so StartMusic sees just the earlier
            // plays in channels_.
            channels_[source->PlayNumber()] =
                isLong ? StartMusic(*source, volume) : StartEffect(*source, volume);
        } else if (playing->second == kMusicChannel) {
            Mix_VolumeMusic(volume);
        } else if (playing->second != kNoChannel) {
            Mix_Volume(playing->second, volume);
        }
    }
}

int Speaker::StartEffect(const AudioSource& source, int volume) {
    const auto [decoded, isNew] = decoded_.try_emplace(source.clip());
    // A failed decode stays in the map as null and is not tried again.
    if (isNew) decoded->second = Mix_LoadWAV_RW(OpenBytes(*source.clip()), SDL_TRUE);
    for (int channel = 0; decoded->second && channel < kEffectChannels; ++channel) {
        // IsTaken covers a play that the device has finished but the clock has not; Mix_Playing
        // covers one that Stop is still fading out.
        if (IsTaken(channel) || Mix_Playing(channel)) continue;
        Mix_Volume(channel, volume);
        return Mix_PlayChannel(channel, decoded->second, source.loop ? -1 : 0);
    }
    return kNoChannel;
}

int Speaker::StartMusic(const AudioSource& source, int volume) {
    Stop(kMusicChannel);
    // The play that is pushed out keeps its entry but loses the channel, so it is not started
    // again and its end does not stop the new music.
    for (auto& [play, channel] : channels_) {
        if (channel == kMusicChannel) channel = kNoChannel;
    }
    // Held because the music is streamed from the clip's bytes for as long as it plays.
    musicClip_ = source.clip();
    music_ = Mix_LoadMUS_RW(OpenBytes(*musicClip_), SDL_TRUE);
    Mix_VolumeMusic(volume);
    return music_ && Mix_PlayMusic(music_, source.loop ? -1 : 0) == 0 ? kMusicChannel : kNoChannel;
}

void Speaker::Stop(int channel) {
    // The device runs a buffer behind the clock; a short fade spares the end of a clip from being cut.
    constexpr int kFadeMilliseconds = 60;
    if (channel == kMusicChannel) {
        // The stream is freed before the clip that it reads from.
        Mix_FreeMusic(std::exchange(music_, nullptr));
        musicClip_.reset();
    } else if (channel != kNoChannel) {
        Mix_FadeOutChannel(channel, kFadeMilliseconds);
    }
}

bool Speaker::IsTaken(int channel) const {
    return std::ranges::any_of(channels_, [&](const auto& entry) { return entry.second == channel; });
}

}  // namespace engine
