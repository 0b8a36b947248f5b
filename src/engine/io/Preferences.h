#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A few texts by key in the player's configuration folder, apart from any save. A change is on the disk
/// when the call returns; a failure is logged. Usable from any thread. Not a place for secrets.
struct Preferences {
    /// Empty when the key is not there.
    static std::string GetString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
};

}  // namespace engine
