#pragma once

namespace airline::scene {

inline constexpr auto kBoot = "boot";
inline constexpr auto kMenu = "menu";
/// Stands between two scenes, so that the second is loaded while the first is gone already.
inline constexpr auto kEmpty = "empty";
inline constexpr auto kGame = "game";

}  // namespace airline::scene
