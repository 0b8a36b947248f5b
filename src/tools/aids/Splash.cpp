/*
 * Loads the save and the language in Awake, then runs a timed routine that reveals the panel and
 * fades to the next scene.
 */
#include "tools/aids/Splash.h"

#include "app/flow/Fade.h"
#include "app/save/PlayerSave.h"
#include "engine/scene/Scenes.h"

namespace airline {

void Splash::Awake() {
    PlayerSave::TryLoad();
    // The enum value is used as an index, so Languages must keep the order of `keys`.
    LocalizationManager::Load(LocalizationManager::keys.at(static_cast<std::size_t>(lang)));
}

engine::Routine Splash::_Show() {
    co_await engine::Seconds(delay);
    if (panel) panel->SetActive(true);
    co_await engine::Seconds(delay2);

    Fade& fade = Fade::Create();
    fade.Active();
    fade._event = [] { engine::Use<engine::Scenes>().LoadInBackground(kNextScene); };
}

}  // namespace airline
