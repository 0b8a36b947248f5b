/*
 * Boots the game in two routines that run side by side. One has a worker read the saves, waits for
 * its flag, sets up language and volume, shows the panel and ends in a fade; the other starts
 * analytics and reports the language.
 */
#include "app/flow/Load.h"

#include "app/SettingKeys.h"
#include "app/analytics/MyAnalytics.h"
#include "app/flow/Fade.h"
#include "app/save/PlayerSave.h"
#include "app/save/PlayerSaveFile.h"
#include "app/sound/SoundManager.h"
#include "app/text/LocalizationManager.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"

namespace airline {
namespace {

/// Screens whose height is less than this share of their width get the wide poster.
constexpr float kWideShape = 0.55f;

}  // namespace

void Load::Awake() {
    PlayerSaveFile::Init([] {});
    if (demoObj) demoObj->SetActive(false);
    const engine::Vec2 screen = engine::Use<engine::Screen>().Size();
    // A 1920 by 1080 screen has 0.5625 and keeps the normal poster; 2560 by 1080 has 0.42 and gets
    // the wide one.
    if (screen.y / screen.x < kWideShape) {
        posterWide->SetActive(true);
        poster->SetActive(false);
    }
}

void Load::Start() {
    StartRoutine(_Boot());
    StartRoutine(_StartAnalytics());
}

engine::Routine Load::_Boot() {
    // Raised before the worker starts: raised later, it could overwrite the worker's false, and
    // the wait below would not end.
    isThreadRuning = true;
    StartWorker("Load saves", engine::Priority::Normal, _ReadSaves());
    co_await engine::Until([this] { return !isThreadRuning; });

    LocalizationManager::Load();
    const float volume = PlayerSave::GetFloat(setting::kVolume);
    SoundManager::SetMasterVolume(volume > 0 ? volume : 1);

    co_await engine::RealSeconds(timer);
    panel->SetActive(true);
    co_await engine::RealSeconds(timer2);

    // No scene name is set on this overlay, so its own loading routine stops early and `_event`
    // does the loading.
    Fade& fade = Fade::Create();
    fade.Active();
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the closure's copy constructor
    fade._event = [name = nameLoad] { engine::Use<engine::Scenes>().Load(name); };
}

engine::Routine Load::_ReadSaves() {
    co_await engine::unlocked(&PlayerSave::TryLoad);
    isThreadRuning = false;
    engine::log::Info("finish load save");
}

engine::Routine Load::_StartAnalytics() {
    try {
        co_await engine::Use<engine::Analytics>().Initialize();
    } catch (const engine::ConsentError& error) {
        // A consent error is only logged, and the event below is still sent.
        engine::log::Info("{}", error.what());
    }
    MyAnalytics::SendEvent("languages_use", {{"key", LocalizationManager::lang}});
}

}  // namespace airline
