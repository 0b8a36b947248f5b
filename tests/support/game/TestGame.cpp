/*
 * Builds a small, calm world from the shipped data and runs the game's rules on it. Start stores
 * the world and the scene builder, and Load registers the scene with them, so the second Load
 * inside SaveAndReload builds from the same data before the save file is applied. Connect and
 * Withdraw change the world under the world lock, in an inner block that closes before frames are
 * run to wait for the result. Waits for an outcome go through Await, which turns one that does not
 * end into an exception.
 */
#include "support/game/TestGame.h"

#include "app/flow/SceneNames.h"
#include "app/save/PlayerSave.h"
#include "app/save/PlayerSaveFile.h"
#include "app/text/LocalizationManager.h"
#include "company/books/MyCompany.h"
#include "company/market/Deals.h"
#include "engine/math/Checked.h"
#include "engine/scene/Scenes.h"
#include "engine/threads/WorldLock.h"
#include "scenes/game/WorldObjects.h"
#include "sim/GameController.h"
#include "sim/TimeController.h"
#include "sim/city/City.h"
#include "sim/routes/LineRoad.h"
#include "sim/save/WorldSave.h"
#include "sim/transit/ThreadPath.h"

namespace airline {
namespace {

constexpr int kCities = 5;
constexpr int kClasses = 5;

}  // namespace

WorldData QuietWorld() {
    const WorldData& shipped = WorldData::Shipped();
    // Copies just the tuning and the countries. The other parts start at their defaults and are
    // filled below.
    WorldData world{.tuning = shipped.tuning, .countries = shipped.countries};
    world.tuning.caseOfEmergency = 0;
    world.tuning.levelLostBaggage.clear();
    world.company.market.chance = 0;
    world.company.storms.chanceCreate = 0;

    for (int id = 0; id < kCities; ++id) {
        CityData& city = world.cities.emplace_back(shipped.cities.at(id));
        // Keeps each id equal to the city's index. The cities lie on one parallel at longitudes
        // 20, 25, 30, 35 and 40.
        city.id = id;
        city.level = 4;
        city.latitude = 30;
        city.longitude = 20 + 5 * static_cast<float>(id);
        city.maxPassangers = 200;
        city.passangerRndGenerateFavoriteRoad.clear();
        city.grants.clear();
        city.chanceOfTheWind = city.chanceOfTheSnow = 0;
    }
    for (int airplaneClass = 0; airplaneClass < kClasses; ++airplaneClass) {
        // The find is dereferenced directly, so the shipped catalogue must hold a type for each
        // class from 0 to 4.
        world.airplanes.push_back(
            *std::ranges::find(shipped.airplanes, airplaneClass, &AirplanePlorvant::classFlight));
    }
    return world;
}

void TestGame::BuildRules(engine::Object& root, const WorldData& world) {
    AddPools(root, AddWorld(root, world));
}

void TestGame::Start(const WorldData& world, SceneBuilder build) {
    build_ = std::move(build);
    world_ = world;
    Load();
}

void TestGame::Load() {
    {
        const engine::WorldLock hold;
        PlayerSave::Load();
        LocalizationManager::SetLang("EN_us");
        // The builder reads the members when the scene is built, not when it is registered, so
        // both must be set before the scene loads.
        engine::Use<engine::Scenes>().Register(scene::kGame,
                                               [this](engine::Object& root) { build_(root, world_); });
    }
    LoadScene(scene::kGame);
    Await("the load", [] { return MyCompany::instance->isLoad; });
}

void TestGame::SaveAndReload() {
    {
        const engine::WorldLock hold;
        PlayerSave::Save([] { return SaveWorld(); }, [] {});
    }
    // The program may restart only once the writer is done, or the load could meet an unfinished
    // file.
    Await("the save", [] { return !PlayerSaveFile::isRunning; });
    Restart();
    Load();
}

void TestGame::RunHours(float hours) {
    // The speed is in game hours per second: 10 hours at speed 2 run for 5 seconds.
    RunSeconds(hours / TimeController::instance->speed);
}

AirplanePtr TestGame::Own(int airplaneClass) {
    const AirplanePlorvant& type =
        *std::ranges::find(Hub().airplanes, airplaneClass, &AirplanePlorvant::classFlight);
    // The id is counted before the airplane joins the fleet, so an empty fleet gives 100 and the
    // next airplane gets 101. The airplane points into the hub's catalogue, which must stay in
    // place while it is used.
    return Hub().myAirplanes.emplace_back(
        std::make_shared<Airplane>(Airplane{.obj = &type,
                                            .cost = type.cost,
                                            .year = type.yearMax,
                                            .costFly = type.costFly,
                                            .timeService = type.timeToService,
                                            .id = engine::Count(Hub().myAirplanes) + 100,
                                            .objID = type.id,
                                            .repair = {.timerToRepair = MonthsToHours(12)}}));
}

AirplanePtr TestGame::Connect(int fromId, int toId, int airplaneClass) {
    AirplanePtr airplane;
    {
        const engine::WorldLock hold;
        City& from = Hub().CityAt(fromId);
        const City& to = Hub().CityAt(toId);
        const std::array path{from.Position(), engine::Lerp(from.Position(), to.Position(), 0.5f),
                              to.Position()};
        LineRoad& road = Hub().CreateRoad(from, to, path);
        airplane = Own(airplaneClass);
        GameController::PutOnRoad(airplane, road, from);
        // The road is reported as added only when its airplane is already on it.
        Hub().RoadAdded(road);
    }
    AwaitPaths();
    return airplane;
}

void TestGame::Withdraw(const AirplanePtr& airplane) {
    {
        const engine::WorldLock hold;
        deal::TakeOffRoute(airplane);
    }
    // Leaving the route is not immediate: the airplane finishes its flight first, and a road id of
    // 0 shows that it is free.
    Await("the airplane's last flight", [&] { return airplane->roadID == 0; });
    AwaitPaths();
}

void TestGame::AwaitPaths() {
    // A rebuild takes a few frames to get under way.
    RunFrames(5);
    // Without the frames above, both conditions could hold before the rebuild had begun, and the
    // wait would end at once.
    Await("the transit paths", [] { return !ThreadPath::isRunning && Hub().queues.empty(); });
    RunFrames(1);
}

void TestGame::Await(const char* what, const std::function<bool()>& done) {
    if (!RunUntil(done)) throw std::runtime_error(fmt::format("{} did not end", what));
}

}  // namespace airline
