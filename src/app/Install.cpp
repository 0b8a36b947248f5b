/*
 * Connects the engine, which knows nothing of the game, with the game's own overlays, sounds and
 * texts. Builders are registered under resource names, and handlers are set on the interface's
 * event system. The engine has to be running already, since all of it goes into systems that
 * belong to it.
 */
#include "app/Install.h"

#include "app/Continents.h"
#include "app/flow/Fade.h"
#include "app/save/SaveCanvas.h"
#include "app/sound/SoundList.h"
#include "app/text/LocalizationText.h"
#include "app/widgets/Popup.h"
#include "engine/render/text/RichText.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventSystem.h"

namespace airline {
namespace {

/// The name that texts use, and the icon that stands for it.
constexpr std::pair<std::string_view, std::string_view> kInlineIcons[] = {
    {"passanger", "person"},
    {"class", "star"},
    {"count_fly", "flight_takeoff"},
    {"profit", "payments"},
    {"week", "date_range"},
    {"speed_fly", "speed"},
    {"service_time", "schedule"},
    {"service_cost", "build"},
    {"fly_ocean", "waves"},
    {"range_fly", "straighten"},
    {"cost_fly", "local_gas_station"},
    {"switch_r", "check"},
    {"switch_b", "close"},
};

void DefineInlineSprites() {
    // These icons get no colour of their own, unlike the continents below.
    for (const auto& [name, icon] : kInlineIcons)
        engine::DefineInlineSprite(name, {engine::Sprite::Icon(icon)});
    // Names and colours are matched by index, so the two arrays have to keep the same order.
    for (std::size_t i = 0; i < kContinents.size(); ++i) {
        engine::DefineInlineSprite(kContinents[i], {engine::Sprite::Icon("public"), kContinentColors[i]});
    }
}

}  // namespace

void InstallApplication() {
    auto& resources = engine::Use<engine::Resources>();
    resources.Register(Fade::kResource, BuildFade);
    resources.Register(Popup::kResource, BuildPopup);
    resources.Register(SaveSystem::SaveCanvas::kResource, SaveSystem::BuildSaveCanvas);
    resources.Register(SoundManager::kResource, BuildSoundManager);

    auto& events = engine::Use<ui::EventSystem>();
    events.localize = [](ui::Label& label, const std::string& key) {
        // Updated at once, so that the label shows its text in the current language from the
        // start.
        label.Owner().Add<LocalizationText>(key)._Update();
    };
    // A handler may ask for the click too; the sound's least interval makes the two one.
    events.buttonPressed.Connect(&SoundManager::PlayClick);
    DefineInlineSprites();
}

}  // namespace airline
