/*
 * Shows the path benchmark as one centred panel, whose text `TestJobs` fills in when it starts.
 */
#include "engine/scene/Scenes.h"
#include "tools/launcher/Stage.h"
#include "tools/launcher/ToolScenes.h"
#include "tools/paths/Scaffolds.h"
#include "tools/paths/TestJobs.h"

namespace airline {

void BuildPathsScene(engine::Object& root) {
    // One unit off the origin, as the camera cannot look at the point where it stands.
    stage::AddCamera(root, -engine::kForward);
    root.Add<test>();
    auto& benchmark = root.Add<TestJobs>();
    benchmark.lenghtMatrix = 300;

    // The name is copied, because loading replaces the scene that `root` belongs to. The new scene
    // draws another random graph.
    const auto again = [name = root.name] { engine::Use<engine::Scenes>().Load(name); };
    const std::string help = fmt::format(
        "The shortest way from node 0 to node 2 in a random graph of {} nodes, found on one "
        "thread and then by jobs.",
        benchmark.lenghtMatrix);
    ui::Node legend =
        stage::Legend("Paths", help,
                      {ui::Card({ui::Text().Font(ui::font::kSubheading).Wrapped().Bind(benchmark.text)}),
                       stage::Button("Another graph", again)});
    stage::AddScreen(root, {legend.Width(420).At(ui::Align::Center, ui::Align::Center)});
}

}  // namespace airline
