/*
 * Holds the one table of tool scenes, from which both the usage text and the registration are
 * made, so a new scene needs only an entry here and its build function. `InstallTools` also sets
 * up what the scenes have in common, and needs an active scene root to do so.
 */
#include "tools/launcher/ToolScenes.h"

#include "app/flow/SceneNames.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "tools/aids/Photo.h"
#include "tools/aids/Splash.h"

namespace airline {
namespace {

// The game has its own boot scene, so this one builds nothing and passes straight on.
void StartGame(engine::Object& /*root*/) {
    engine::Use<engine::Scenes>().Load(scene::kBoot);
}

constexpr ToolScene kScenes[] = {
    {"flights", "a thousand airplanes moved by jobs, and some that fly by themselves", BuildFlightsScene},
    {"geo", "country outlines on the sphere; draw lines and bake them into meshes", BuildGeoScene},
    {"paths", "the shortest-path search on one thread against the one by jobs", BuildPathsScene},
    {"viewer", "a globe with seven map layers, a calendar and a marker to fly to", BuildViewerScene},
    {"languages", "every text of every language", BuildLanguagesScene},
    {"pool", "the object pool at work", BuildPoolScene},
    {"splash", "the plainer way to boot into the menu", BuildSplashScene},
    {"play", "the game itself, with what only the editor shows", StartGame},
};

}  // namespace

std::span<const ToolScene> ToolScenes() {
    // The table is static, so the span and references into it stay valid.
    return kScenes;
}

void InstallTools() {
    engine::Use<engine::Device>().SetEditor(true);
    auto& scenes = engine::Use<engine::Scenes>();
    for (const ToolScene& tool : kScenes) scenes.Register(tool.name, tool.build);
    // The name that follows the splash leads directly to the menu here.
    scenes.Register(Splash::kNextScene, [&scenes](engine::Object&) { scenes.Load(scene::kMenu); });

    engine::Object& photo = scenes.ActiveRoot().AddChild("Photo");
    photo.Add<Photo>().namePhoto = "airline";
    // Without this the object would go with the scene that the launcher is about to replace.
    engine::Scenes::KeepAcrossScenes(photo);
}

}  // namespace airline
