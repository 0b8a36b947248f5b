/*
 * Keeps one reporter object alive across scenes, created by the first call to Set.
 */
#include "online/services/Statistics.h"

#include "app/save/PlayerSave.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"

namespace airline {

void Statistics::Awake() {
    if (instance) return Owner().Destroy();
    instance = this;
    engine::Scenes::KeepAcrossScenes(Owner());
}

void Statistics::Set(std::string data) {
    constexpr auto kDeviceKey = "id";
    if (!instance) {
        // Awake has to run within Add, because `instance` is used right below.
        engine::Use<engine::Scenes>().ActiveRoot().AddChild("__Statistics__").Add<Statistics>();
        // Checked only when the reporter is created; an identifier already in the save is kept.
        if (PlayerSave::GetString(kDeviceKey).empty()) {
            PlayerSave::SetString(kDeviceKey, engine::Device::UniqueIdentifier());
        }
    }
    instance->StartRoutine(_Set(std::move(data)));
}

engine::Routine Statistics::_Set(std::string /*data*/) {
    co_return;
}

}  // namespace airline
