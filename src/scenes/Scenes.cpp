#include "scenes/Scenes.h"

#include "app/flow/EmptyLoading.h"
#include "app/flow/SceneNames.h"
#include "app/save/SaveCanvas.h"
#include "app/sound/SoundList.h"
#include "engine/scene/Scenes.h"

namespace airline {

void RegisterScenes() {
    auto& resources = engine::Use<engine::Resources>();
    resources.Register(SoundManager::kResource, BuildSoundManager);
    resources.Register(SaveSystem::SaveCanvas::kResource,
                       [](engine::Object& object) { object.Add<SaveSystem::SaveCanvas>(); });

    auto& scenes = engine::Use<engine::Scenes>();
    scenes.Register(scene::kEmpty, [](engine::Object& root) { root.Add<EmptyLoading>(); });
}

}  // namespace airline
