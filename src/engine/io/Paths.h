#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Where the program's files live. Usable from any thread.
struct Paths {
    /// A file or folder shipped with the program. The data folder is "share/airline" beside the folder of
    /// the executable, in a build tree and under an install prefix alike; $AIRLINE_DATA names another one.
    static std::filesystem::path GameData(std::string_view relative = {});

    // The player's folders, by the XDG rules. They come into being with the first file written to them.
    static std::filesystem::path UserData();
    static std::filesystem::path UserConfig();

    /// Moves the player's folders below `root`, so that a test never touches real saves. An empty path
    /// brings the usual ones back. Returns the root that held before.
    static std::filesystem::path RedirectUserFolders(std::filesystem::path root);
};

}  // namespace engine
