#pragma once

#include "sim/fleet/Airplane.h"
#include "sim/world/WorldData.h"
#include "support/game/HeadlessGame.h"

namespace airline {

/// Five big cities a short flight apart, with one airplane type of each class. It has no weather, accidents,
/// offers, claims or challenges, so money moves only for the reasons that a test provides.
WorldData QuietWorld();

/// The game's rules in a world of the test's choosing, with no globe and no screen.
class TestGame : public HeadlessGame {
public:
    using HeadlessGame::HeadlessGame;

    using SceneBuilder = std::function<void(engine::Object&, const WorldData&)>;

    /// Runs the load to its end. Pass BuildGameScene to have the globe and the screen after all.
    void Start(const WorldData& world, SceneBuilder build = BuildRules);
    /// Writes the save file, ends the program and loads the game in a new one.
    void SaveAndReload();
    void RunHours(float hours);

    /// Adds the catalogue's first type of that class to the fleet, free of charge.
    static AirplanePtr Own(int airplaneClass);
    /// Puts such an airplane on a new route, parked in the first city, and waits for the transit paths.
    AirplanePtr Connect(int fromId, int toId, int airplaneClass = 0);
    /// Takes the airplane off its route as the player does, and waits for that and for the transit paths.
    void Withdraw(const AirplanePtr& airplane);

private:
    static void BuildRules(engine::Object& root, const WorldData& world);

    void Load();
    void Await(const char* what, const std::function<bool()>& done);
    void AwaitPaths();

    WorldData world_;
    SceneBuilder build_;
};

}  // namespace airline
