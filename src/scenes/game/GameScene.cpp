/*
 * Assembles the game scene; AddWorld comes first because the globe and the pools need the
 * controller it returns.
 */
#include "scenes/game/GameScene.h"

#include "scenes/game/GlobeObjects.h"
#include "scenes/game/Screen.h"
#include "scenes/game/WorldObjects.h"

namespace airline {

void BuildGameScene(engine::Object& root, const WorldData& data) {
    GameController& hub = AddWorld(root, data);
    AddGlobe(root, hub);
    AddPools(root, hub);
    AddMusic(root);
    AddScreen(root);
}

}  // namespace airline
