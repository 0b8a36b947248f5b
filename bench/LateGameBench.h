#pragma once

#include <filesystem>

namespace airline {

/// Writes the late game into `folder`, as a save file that the game can open.
void WriteLateGame(const std::filesystem::path& folder);

}  // namespace airline
