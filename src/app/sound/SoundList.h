#pragma once

#include "app/sound/SoundManager.h"

namespace airline {

/// The game's sounds and music, as the data folder lists them.
struct SoundList {
    std::vector<SoundManager::Sound> sounds;
    std::vector<std::string> menuMusic;
    std::vector<std::string> gameMusic;

    /// Throws when the list cannot be read.
    static SoundList Read();

    void Fields(auto& field) {
        field("sounds", sounds);
        field("menuMusic", menuMusic);
        field("gameMusic", gameMusic);
    }
};

/// The resource behind SoundManager::kResource: the manager with a player for each sound.
void BuildSoundManager(engine::Object& object);

}  // namespace airline
