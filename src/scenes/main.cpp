/*
 * Starts the program from the command line. Without arguments main calls Play, which checks the
 * data files, runs the engine until it ends and then keeps the settings; otherwise the standard
 * options are answered, or the first argument is reported as unknown.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "app/flow/SceneNames.h"
#include "app/settings/Settings.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/platform/Program.h"
#include "engine/scene/Scenes.h"
#include "globe/earth/Earth.h"
#include "scenes/Scenes.h"
#include "screens/common/Flags.h"
#include "sim/world/WorldData.h"

namespace {

constexpr int kUsageError = 2;
constexpr auto kUsage = R"(Usage: airline [--help] [--version]

Run an airline: buy airplanes, draw routes on the globe and carry the world's passengers.

The game is saved in $XDG_DATA_HOME/airline (usually ~/.local/share/airline).
$AIRLINE_DATA names the folder of the game's own data, if that has been moved.
$AIRLINE_FRAME_STATS=SECONDS logs how long the frames took, once every SECONDS.)";

int Play() {
    // Stops at the first file that is not there, before a window opens, so the message on the
    // terminal can name it.
    for (const auto* needed :
         {"Lang/EN_us.xml", "audio/sounds.json", "art/icon.svg", "globe/surface.jpg", "globe/coast.png",
          "globe/ocean.png", "globe/borders-far.bin", "globe/borders-near.bin"}) {
        const std::filesystem::path file = engine::Paths::GameData(needed);
        if (engine::FileExists(file)) continue;
        fmt::print(
            stderr,
            "Airline: {} is missing. Install the game again, or set AIRLINE_DATA to its data folder.\n",
            file.string());
        return EXIT_FAILURE;
    }
    // Declared outside the start callback so that the thread can go on working while the program
    // runs. A std::jthread joins when it is destroyed, so a local one inside the callback would
    // hold up the start until the flags were loaded.
    std::jthread flags;
    const int status =
        engine::RunProgram({.title = "Airline", .icon = engine::Sprite::File("art/icon.svg")}, [&flags] {
            // Bad world data stops the start here, and not only when a game is opened.
            const airline::WorldData& world = airline::WorldData::Shipped();
            flags = airline::PreloadFlags(world.countries);
            airline::RegisterScenes();
            airline::Earth::Preload();
            engine::Use<engine::Scenes>().Load(airline::scene::kBoot);
        });
    airline::Settings::KeepForNextRun();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc <= 1) return Play();
    if (engine::AnswerStandardOptions({argv + 1, argv + argc}, "Airline", kUsage)) return EXIT_SUCCESS;
    // Names the first argument even if a later one is at fault.
    fmt::print(stderr, "Airline: there is no option {}. Try --help.\n", argv[1]);
    return kUsageError;
}
