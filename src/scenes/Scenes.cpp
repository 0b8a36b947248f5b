#include "scenes/Scenes.h"

#include "app/flow/EmptyLoading.h"
#include "app/flow/SceneNames.h"
#include "engine/scene/Scenes.h"

namespace airline {

void RegisterScenes() {
    auto& scenes = engine::Use<engine::Scenes>();
    scenes.Register(scene::kEmpty, [](engine::Object& root) { root.Add<EmptyLoading>(); });
}

}  // namespace airline
