/*
 * Creates the parts of a game that work without a display: the hub with its catalogue, the rule
 * components, the cities, the company, the airplane pools and the music. AddWorld fills the hub
 * from the world data and returns it, so that later steps can extend it. AddPools reads the
 * airplane templates out of the hub, which is why it has to follow any step that replaces them.
 */
#include "scenes/game/WorldObjects.h"

#include <ranges>

#include "app/pool/PoolDataSender.h"
#include "app/sound/MusicLevel.h"
#include "app/sound/SoundList.h"
#include "company/Company.h"
#include "engine/audio/AudioSource.h"
#include "globe/earth/Earth.h"
#include "sim/GameController.h"
#include "sim/TimeController.h"
#include "sim/city/AirplanesDeparture.h"
#include "sim/city/City.h"
#include "sim/fleet/FlyingAirplane.h"
#include "sim/passengers/RaitingPassangers.h"
#include "sim/passengers/TimerPassangesThread.h"
#include "sim/routes/LineRoad.h"
#include "sim/world/WorldData.h"

namespace airline {
namespace {

/// The pool of each model starts with this many airplanes, and grows by as many.
constexpr int kAirplanesPerBatch = 16;

void AddCities(engine::Object& parent, GameController& hub, const std::vector<CityData>& cities) {
    for (const CityData& data : cities) {
        engine::Object& object = parent.AddChild(data.cityName);
        // The globe is centered on the origin, so a point on its sphere serves directly as the
        // position.
        object.transform.localPosition = engine::PointOnSphere(data.latitude, data.longitude, Earth::kRadius);
        hub.cities.emplace_back(object.Add<City>(data));
    }
}

}  // namespace

GameController& AddWorld(engine::Object& scene, const WorldData& data) {
    engine::Object& rules = scene.AddChild("Simulation");
    auto& hub = rules.Add<GameController>(data.tuning);
    hub.countries = data.countries;
    hub.airplanes = data.airplanes;
    // A plain parent, enough for a game without a globe; AddGlobe points it at the earth instead.
    hub.parentRoad = scene.AddChild("Routes");
    hub.prefabRoad = {"Route", [](engine::Object& object) { object.Add<LineRoad>(); }};
    for (const AirplanePlorvant& type : hub.airplanes) {
        // Types may share a prefab name. The first one creates the entry and try_emplace ignores
        // the rest, so there is one template, and later one pool, for each name.
        hub.prefabAirplanes.try_emplace(
            type.prefab, type.prefab, [](engine::Object& object) { ObjectInScene::Airplane::AddTo(object); });
    }

    rules.Add<TimeController>();
    rules.Add<RaitingPassangers>();
    rules.Add<AirplanesDeparture>();
    rules.Add<TimerPassangesThread>();
    rules.Add<PassangersTimerCity>();
    AddCities(scene.AddChild("Cities"), hub, data.cities);
    AddCompany(scene, data.company);
    return hub;
}

void AddPools(engine::Object& scene, const GameController& hub) {
    engine::Object& pools = scene.AddChild("Pools");
    pools.Add<PoolManager>();
    auto& pooled = pools.Add<PoolDataSender>().m_PoolData;
    for (const engine::Template& prefab : std::views::values(hub.prefabAirplanes)) {
        pooled.push_back({.m_Prefab = prefab, .m_Size = kAirplanesPerBatch});
    }
}

void AddMusic(engine::Object& scene) {
    engine::Object& object = scene.AddChild("Music");
    object.Add<engine::AudioSource>();
    auto& music = object.Add<MusicLevel>();
    music.clips = SoundList::Read().gameMusic;
    // Asks the current hub at the time of the call instead of keeping a reference to one.
    music.isLoadingWait = [] { return Hub().isLoadingWait; };
}

}  // namespace airline
