#pragma once

#include <span>

#include "engine/scene/Object.h"

namespace airline {

/// A scene that `airline-tools` opens by name.
struct ToolScene {
    const char* name;
    const char* summary;
    void (*build)(engine::Object& root);
};

std::span<const ToolScene> ToolScenes();

/// Makes the running engine the editor: the tool scenes are known beside the game's, and K takes a
/// screenshot in any of them.
void InstallTools();

// Each stands in the folder of the components that it shows.
void BuildFlightsScene(engine::Object& root);
void BuildGeoScene(engine::Object& root);
void BuildPathsScene(engine::Object& root);
void BuildViewerScene(engine::Object& root);
void BuildLanguagesScene(engine::Object& root);
void BuildPoolScene(engine::Object& root);
void BuildSplashScene(engine::Object& root);

}  // namespace airline
