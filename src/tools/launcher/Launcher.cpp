/*
 * Picks what to do from the first argument: with none it prints the usage, then come the standard
 * options, the import command and the scenes by name. Each path ends in an exit code, and failures
 * go through `Refuse`, which sets wrong usage apart from work that failed.
 */
#include "tools/launcher/Launcher.h"

#include <cstdlib>

#include "company/storms/CyclonDatas.h"
#include "engine/io/Json.h"
#include "engine/io/Text.h"
#include "engine/platform/Program.h"
#include "engine/scene/Scenes.h"
#include "scenes/Scenes.h"
#include "tools/launcher/ToolScenes.h"

namespace airline {
namespace {

constexpr auto kProgram = "airline-tools";
constexpr std::string_view kImportStorms = "import-storms";
constexpr int kUsageError = 2;

std::string Usage() {
    std::string usage = "Usage: airline-tools <scene> | <command>\n\nScenes (K saves a screenshot):\n";
    // Names are padded to 11 characters so that the summaries line up. The longest, "languages",
    // has nine.
    for (const ToolScene& tool : ToolScenes()) usage += fmt::format("  {:<11}{}\n", tool.name, tool.summary);
    return usage + fmt::format(
                       "\nCommands:\n  {} <tracks.csv> <storms.json> [lines to skip, {} if not given]\n"
                       "             turns a best-track file into the game's storm tracks",
                       kImportStorms, CyclonDatas().valueStart);
}

// Writes to the error stream and hands the status back, so that a caller can report and return in
// one statement.
int Refuse(std::string_view reason, int status) {
    fmt::print(stderr, "{}: {}\n", kProgram, reason);
    return status;
}

int ImportStorms(std::span<char* const> arguments) {
    // Only a third argument is parsed, and one that is no number leaves this empty. With any other
    // count the default stands, and the count itself is checked next, before the file names are
    // read.
    const std::optional<int> skipped =
        arguments.size() == 3 ? engine::ParseNumber<int>(arguments[2]) : CyclonDatas().valueStart;
    if (arguments.size() < 2 || arguments.size() > 3 || !skipped)
        return Refuse("the import takes two files and a number of lines. Try --help.", kUsageError);
    try {
        std::vector<CyclonData> tracks = ImportTracks(arguments[0], *skipped);
        // The game accepts no track without points.
        std::erase_if(tracks, [](const CyclonData& track) { return track.pos.empty(); });
        // Checked before the write, so that an import without tracks leaves an existing output
        // file as it was.
        if (tracks.empty())
            return Refuse(fmt::format("there is no track after line {}; nothing was written.", *skipped),
                          EXIT_FAILURE);
        engine::WriteFile(arguments[1], engine::ToJson(tracks) + "\n");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // An exception from reading or writing becomes a message and a failure code here.
        return Refuse(error.what(), EXIT_FAILURE);
    }
}

int OpenScene(const ToolScene& tool) {
    // The tool may be held by reference, because it is an entry of a table that lasts as long as
    // the program. Inside, loading comes last, since the name must be registered by then.
    return engine::RunProgram({.title = kProgram, .icon = engine::Sprite::File("art/icon.svg")}, [&tool] {
        RegisterScenes();
        InstallTools();
        engine::Use<engine::Scenes>().Load(tool.name);
    });
}

}  // namespace

int RunTools(std::span<char* const> arguments) {
    if (arguments.empty()) {
        fmt::print("{}\n", Usage());
        return EXIT_SUCCESS;
    }
    if (engine::AnswerStandardOptions(arguments, kProgram, Usage())) return EXIT_SUCCESS;

    const std::string_view name = arguments.front();
    // Commands are matched before scenes, so a scene of the same name could not be opened.
    if (name == kImportStorms) return ImportStorms(arguments.subspan(1));
    for (const ToolScene& tool : ToolScenes()) {
        if (name == tool.name) return OpenScene(tool);
    }
    return Refuse(fmt::format("there is no scene or command {}. Try --help.", name), kUsageError);
}

}  // namespace airline
