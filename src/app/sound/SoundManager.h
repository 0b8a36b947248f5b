#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace airline {

/// Plays the short sounds of the interface by name. A sound that is asked for many times in a row is heard
/// once. The manager is made by its first use and survives every change of scene.
class SoundManager : public engine::Component {
public:
    struct Sound {
        std::string name;
        /// A path in the data folder.
        std::string clip;
        engine::Handle<engine::AudioSource> player;
        float volume = 1;
        /// Plays on a copy of the player, so that plays can overlap.
        bool createInstance = false;
        /// The least real time between two plays, in seconds.
        float offsetPlay = 0.3f;

        void Fields(auto& field) {
            field("name", name);
            field("clip", clip);
            field("volume", volume);
            field("createInstance", createInstance);
            field("offsetPlay", offsetPlay);
        }
    };

    static constexpr auto kResource = "SoundManager";

    static constexpr std::string_view CLICK_BTN = "button_click";
    static constexpr std::string_view kSmallPanel = "small_panel";
    static constexpr std::string_view kNotification = "notification";
    static constexpr std::string_view kWarning = "warning";
    static constexpr std::string_view kRoulette = "roulete";
    static constexpr std::string_view kLevelUp = "level_up";
    static constexpr std::string_view kLevelDown = "level_down";

    static inline engine::Handle<SoundManager> instance;

    std::vector<Sound> sounds;
    /// The seconds since each sound was last played.
    std::map<std::string, float, std::less<>> playSounds;
    std::vector<std::string> keys;

    /// Main thread only. An unknown name does nothing.
    static void Play(std::string_view name);
    static void PlayClick() { Play(CLICK_BTN); }
    const Sound* GetSound(std::string_view name) const;

    /// Sets the mixer from a share of the full volume, which must be above 0.
    static void SetMasterVolume(float share);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine _PlayCopy(Sound sound);
};

}  // namespace airline
