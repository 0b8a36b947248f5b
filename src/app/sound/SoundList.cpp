/*
 * Reads the sound list from the data folder and builds a manager from it, giving each sound a
 * child object with a player of its own.
 */
#include "app/sound/SoundList.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace airline {

SoundList SoundList::Read() {
    return engine::ReadJsonFile<SoundList>(engine::Paths::GameData("audio/sounds.json"));
}

void BuildSoundManager(engine::Object& object) {
    auto& manager = object.Add<SoundManager>();
    manager.sounds = SoundList::Read().sounds;
    // By reference, so that the player handles land in the manager's own list.
    for (SoundManager::Sound& sound : manager.sounds) {
        sound.player = object.AddChild(sound.name).Add<engine::AudioSource>();
        engine::Guarded(
            [&] { sound.player->SetClip(engine::AudioClip::Load(engine::Paths::GameData(sound.clip))); });
    }
}

}  // namespace airline
