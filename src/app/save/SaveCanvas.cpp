#include "app/save/SaveCanvas.h"

#include "app/save/PlayerSaveFile.h"
#include "engine/scene/Template.h"

namespace airline::SaveSystem {

SaveCanvas& SaveCanvas::Create() {
    return engine::Use<engine::Resources>().Load(kResource).Instantiate().Get<SaveCanvas>();
}

void SaveCanvas::Update() {
    const auto& state = isCache ? PlayerSaveFile::saveStateCache : PlayerSaveFile::saveState;
    if (state != PlayerSaveFile::SaveState::Saved) return;
    // Asked for first, so that a callback that throws is not run again in every frame.
    Owner().Destroy();
    if (!isCache && _callback) _callback();
}

}  // namespace airline::SaveSystem
