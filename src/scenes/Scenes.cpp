/*
 * Ties each scene name to the function that builds it, after installing the application.
 */
#include "scenes/Scenes.h"

#include "app/Install.h"
#include "app/flow/EmptyLoading.h"
#include "app/flow/SceneNames.h"
#include "engine/scene/Scenes.h"
#include "scenes/BootScene.h"
#include "scenes/MenuScene.h"
#include "scenes/game/GameScene.h"
#include "sim/world/WorldData.h"

namespace airline {

void RegisterScenes() {
    InstallApplication();
    auto& scenes = engine::Use<engine::Scenes>();
    scenes.Register(scene::kBoot, BuildBootScene);
    scenes.Register(scene::kMenu, BuildMenuScene);
    scenes.Register(scene::kEmpty, [](engine::Object& root) { root.Add<EmptyLoading>(); });
    // Shipped is called inside the lambda, so the world's data is asked for when the game scene is
    // built, not at registration.
    scenes.Register(scene::kGame, [](engine::Object& root) { BuildGameScene(root, WorldData::Shipped()); });
}

}  // namespace airline
