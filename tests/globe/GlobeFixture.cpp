/*
 * Brings up a playable globe for the tests and gives them the moves of a player. Start loads the
 * save and the texts, registers the scene and waits until the world is ready; the constructor
 * calls it, and a test calls it again after a restart. The input helpers run one frame each, so
 * the game has seen an event before the next one comes.
 */
#include "globe/GlobeFixture.h"

#include "app/save/PlayerSave.h"
#include "app/text/LocalizationManager.h"
#include "engine/scene/Scenes.h"
#include "globe/camera/RotateCamera.h"
#include "scenes/game/GlobeObjects.h"
#include "scenes/game/WorldObjects.h"
#include "sim/world/WorldData.h"

namespace airline {
namespace {

/// The shipped world with its cities' passengers left out, which would take long to generate.
WorldData QuietWorld() {
    WorldData world = WorldData::Shipped();
    for (CityData& city : world.cities) city.maxPassangers = 4;
    return world;
}

}  // namespace

void GlobeFixture::Start() {
    PlayerSave::TryLoad();
    LocalizationManager::Load();
    engine::Use<engine::Scenes>().Register("globe", [](engine::Object& scene) {
        // The world is built once per process and shared by later scenes, so it stays const.
        static const WorldData world = QuietWorld();
        GameController& hub = AddWorld(scene, world);
        AddGlobe(scene, hub);
        AddPools(scene, hub);
    });
    ControlsPresenter::Connect(screen, screen);
    game.LoadScene("globe");
    ASSERT_TRUE(game.RunUntil([] { return !Hub().isLoadingWait; }));
    game.RunSeconds(1);
}

void GlobeFixture::LookAt(std::string_view one, std::string_view other, float zoom) {
    // The sum of the two positions points midway between the cities, and naming one city twice
    // centres it. Cities exactly opposite each other would leave no direction.
    RotateCamera::instance->ToTarget(CityOf(one).Position() + CityOf(other).Position());
    Camera().orthographicSize = zoom;
    game.RunFrames(1);
}

void GlobeFixture::MoveTo(engine::Vec2 pixel) {
    Input().MoveMouse(pixel);
    game.RunFrames(1);
}

void GlobeFixture::Hold(bool down, engine::MouseButton button) {
    Input().Set(button, down);
    game.RunFrames(1);
}

AirplanePtr GlobeFixture::Acquire(int typeId) {
    const auto airplane = std::make_shared<Airplane>();
    airplane->obj = Hub().GetAirplaneObj(typeId);
    airplane->objID = typeId;
    // Ids start at 1 and stay unique as long as no airplane leaves the fleet.
    airplane->id = static_cast<int>(Hub().myAirplanes.size()) + 1;
    airplane->costFly = airplane->obj->costFly;
    airplane->repair.timerToRepair = 10 * kHoursPerMonth;
    return Hub().myAirplanes.emplace_back(airplane);
}

}  // namespace airline
