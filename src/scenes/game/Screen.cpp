/*
 * Assembles the game screen on one object. AddScreen adds GameUI first, since the panel builders
 * take it as their target, and links it to the route builder that is already in the scene.
 * BuildHud then yields the layers into which the remaining builders put their panels, so it has to
 * come before them. The last step reaches back into the scene and connects the finished pause menu
 * to the music.
 */
#include "scenes/game/Screen.h"

#include "app/settings/Settings.h"
#include "app/sound/MusicLevel.h"
#include "app/widgets/UISelectAlwaysJoystic.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "globe/pointer/CheckUIRaycast.h"
#include "globe/routes/RaycastCamera.h"
#include "screens/airplane/AirplanePanel.h"
#include "screens/banks/BanksPanel.h"
#include "screens/cities/AllCities.h"
#include "screens/city/CityPanel.h"
#include "screens/company/CompanyPanel.h"
#include "screens/company/EndingPanels.h"
#include "screens/fleet/MyAirplanes.h"
#include "screens/game/GameUI.h"
#include "screens/game/ScreenPresenter.h"
#include "screens/hover/HoverCards.h"
#include "screens/hud/Hud.h"
#include "screens/market/MarketPanel.h"
#include "screens/notices/LeftMessageControl.h"
#include "screens/pause/PauseMenu.h"
#include "screens/problems/PenalityPayUI.h"
#include "screens/problems/ProblemsPanel.h"
#include "screens/routes/MyRoutes.h"
#include "screens/support/SupportPanel.h"
#include "screens/tutorial/Tutorial.h"

namespace airline {

void AddScreen(engine::Object& scene) {
    engine::Object& object = scene.AddChild("Game screen");
    auto& screen = object.Add<GameUI>();
    // The route builder sits on the globe's camera, so it is looked up in the scene. Without a
    // globe the callback would not run and the handle would stay unset.
    scene.ForEach<RaycastCamera>([&screen](RaycastCamera& builder) { screen.raycastCamera = builder; });
    object.Add<ScreenPresenter>();
    object.Add<UISelectAlwaysJoystic>();

    const ScreenLayers layers = BuildHud(screen);
    CheckUIRaycast::AddTo(object, layers.hud->GetCanvas().Owner());

    // Within a layer, what is built later lies on top.
    BuildHoverCards(screen, layers);
    BuildNotices(screen, layers);
    BuildMyAirplanes(screen, layers);
    BuildMarketPanel(screen, layers);
    BuildAirplanePanel(screen, layers);
    BuildCompany(screen, layers);
    BuildBanks(screen, layers);
    BuildProblems(screen, layers);
    BuildAllCities(screen, layers);
    BuildMyRoutes(screen, layers);
    BuildSupport(screen, layers);
    BuildCityPanel(screen, layers);
    BuildPenalty(screen, layers);
    BuildEndings(screen, layers);

    // The tutorial and the pause menu are built after the panels, so they cover whatever shares
    // their layer.
    BuildTutorial(screen, layers);
    BuildPauseMenu(screen, layers);
    // The music slider of the pause menu is heard at once, as the menu's is.
    scene.ForEach<MusicLevel>([&screen](MusicLevel& music) {
        // Needs the pause menu from the step above, and relies on the audio source being on the
        // same object as MusicLevel, as AddMusic arranges it.
        screen.pauseMenu->settings->music = music.Owner().Get<engine::AudioSource>();
    });
}

}  // namespace airline
