/*
 * Works out the folders for shipped data and for the player's files from environment variables,
 * the place of the executable and a redirection set at run time. A redirection goes before the
 * environment for the player's folders and leaves the shipped data alone. No folder is created
 * here.
 */
#include "engine/io/Paths.h"

#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "airline";

std::mutex redirectionMutex;
fs::path redirection;

fs::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable and an empty one both give an empty path.
    return value ? value : "";
}

fs::path FindGameData() {
    if (fs::path chosen = FromEnvironment("AIRLINE_DATA"); !chosen.empty()) return chosen;
    // An executable /opt/game/bin/play leads to /opt/game/share/airline.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / kFolderName;
}

fs::path UserFolder(const char* variable, const fs::path& belowHome) {
    {
        const std::scoped_lock lock(redirectionMutex);
        // With the root /tmp/t, the data folder becomes /tmp/t/share and the configuration folder
        // /tmp/t/.config.
        if (!redirection.empty()) return redirection / belowHome.filename();
    }
    // The XDG rules tell programs to ignore a relative path.
    const fs::path base = FromEnvironment(variable);
    return (base.is_absolute() ? base : FromEnvironment("HOME") / belowHome) / kFolderName;
}

}  // namespace

fs::path Paths::GameData(std::string_view relative) {
    // Looked up once, so a later change of the variable has no effect.
    static const fs::path root = FindGameData();
    return relative.empty() ? root : root / relative;
}

fs::path Paths::UserData() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

fs::path Paths::UserConfig() {
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

fs::path Paths::RedirectUserFolders(fs::path root) {
    const std::scoped_lock lock(redirectionMutex);
    return std::exchange(redirection, std::move(root));
}

}  // namespace engine
