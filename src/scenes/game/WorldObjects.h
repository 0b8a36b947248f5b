#pragma once

#include "engine/scene/Object.h"

namespace airline {

class GameController;
struct WorldData;

/// Adds the rules of the game: the hub, the calendar, the cities, the worker threads and the company. They
/// need no screen. Routes and airplanes get bare templates, which the globe replaces with its own.
GameController& AddWorld(engine::Object& scene, const WorldData& data);

/// Adds the pool of flying airplanes. The hub must have its final template by then.
void AddPools(engine::Object& scene, const GameController& hub);

/// Adds the music, which starts when the load has ended.
void AddMusic(engine::Object& scene);

}  // namespace airline
