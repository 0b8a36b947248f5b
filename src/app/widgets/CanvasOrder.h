#pragma once

/// Which canvas lies over which.
namespace airline::canvas_order {

inline constexpr int kScene = 0;
inline constexpr int kSaveIndicator = 900;
inline constexpr int kFade = 1000;
inline constexpr int kPopup = 1100;

}  // namespace airline::canvas_order
