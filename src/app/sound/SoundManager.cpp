/*
 * Plays sounds by name through one shared manager, kept in the static instance. Awake sets up a
 * count of seconds for each sound, Update advances the counts, and Play reads them to drop a
 * request that follows too soon. Play depends on Awake having entered the names, since it looks
 * them up with at().
 */
#include "app/sound/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "app/SettingKeys.h"
#include "app/save/PlayerSave.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace airline {
namespace {

constexpr float kCopySeconds = 2;
constexpr float kDecibelsPerDecade = 20;

}  // namespace

void SoundManager::Awake() {
    if (instance) {
        Owner().Destroy();
    } else {
        instance = this;
        engine::Scenes::KeepAcrossScenes(Owner());
        for (const Sound& sound : sounds) {
            sound.player->volume = sound.volume;
            if (!playSounds.emplace(sound.name, 0).second)
                throw std::runtime_error("two sounds are named " + sound.name);
            keys.push_back(sound.name);
        }
    }
    // Zero is replaced by full volume, in storage too, because log10(0) is negative infinity.
    if (PlayerSave::GetFloat(setting::kVolume) == 0) {
        SetMasterVolume(1);
        PlayerSave::SetFloat(setting::kVolume, 1);
    }
}

void SoundManager::Update() {
    for (auto& [name, seconds] : playSounds) seconds += engine::Time::UnscaledDelta();
}

void SoundManager::Play(std::string_view name) {
    if (!instance) engine::Use<engine::Resources>().Load(kResource).Instantiate();
    const Sound* sound = instance->GetSound(name);
    if (!sound) return;
    float& seconds = instance->playSounds.at(sound->name);
    // A dropped request leaves the count running: with 0.3, after a play at 0 s, one at 0.2 s is
    // dropped and one at 0.4 s is heard.
    if (seconds <= sound->offsetPlay) return;

    if (sound->createInstance) {
        instance->StartRoutine(instance->_PlayCopy(*sound));
    } else {
        sound->player->volume = sound->volume;
        sound->player->Play();
    }
    seconds = 0;
}

// Takes a copy of the sound, because the coroutine outlives the call to Play.
engine::Routine SoundManager::_PlayCopy(Sound sound) {
    const engine::Handle<engine::AudioSource> copy = Owner().AddChild(sound.name).Add<engine::AudioSource>();
    copy->SetClip(sound.player->clip());
    copy->volume = sound.volume;
    copy->Play();
    co_await engine::RealSeconds(kCopySeconds);
    copy->Owner().Destroy();
}

const SoundManager::Sound* SoundManager::GetSound(std::string_view name) const {
    const auto found = std::ranges::find(sounds, name, &Sound::name);
    return found == sounds.end() ? nullptr : &*found;
}

void SoundManager::SetMasterVolume(float share) {
    // A share of 1 gives 0 dB, and 0.5 gives 20 * log10(0.5), about -6 dB.
    engine::Use<engine::AudioMixer>().SetVolume(kDecibelsPerDecade * std::log10(share));
}

}  // namespace airline
