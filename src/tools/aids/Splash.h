#pragma once

#include "app/text/LocalizationManager.h"
#include "engine/scene/Object.h"

namespace airline {

/// A plainer way to boot than Load: it reads the save file on the main thread and waits in game time.
class Splash : public engine::Component {
public:
    /// Whoever uses this component registers a scene of this name.
    static constexpr auto kNextScene = "Menu";

    LocalizationManager::Languages lang = LocalizationManager::Languages::EN_us;
    float delay = 2;
    float delay2 = 2;
    engine::Handle<engine::Object> panel;

protected:
    void Awake() override;
    void Start() override { StartRoutine(_Show()); }

private:
    engine::Routine _Show();
};

}  // namespace airline
