#pragma once

#include <string_view>

/// The save keys that outlast a new game. A float that reads 0 has never been set.
namespace airline::setting {

inline constexpr std::string_view kFirstRunDone = "sttt";
inline constexpr std::string_view kMusicVolume = "VolumeMusic";
inline constexpr std::string_view kVolume = "Volume";
inline constexpr std::string_view kRotationSpeed = "speedXY";
/// At this speed the ground keeps roughly under the pointer.
inline constexpr float kUsualRotationSpeed = 4;
inline constexpr std::string_view kRollSpeed = "speedZ";
inline constexpr std::string_view kZoomSpeed = "zoom";
inline constexpr std::string_view kCursorSpeed = "speed_cursor";
/// 1 for miles.
inline constexpr std::string_view kMeasure = "system_measure";
/// 1 puts the month before the day.
inline constexpr std::string_view kDateOrder = "system_date";
inline constexpr std::string_view kTheme = "theme";
/// 1 leaves the names of places untranslated.
inline constexpr std::string_view kCityLanguage = "city_lang";
inline constexpr std::string_view kLanguageIndex = "lang_index";
inline constexpr std::string_view kRelaxingMode = "relaxing_mode";
/// Whole minutes, as a text.
inline constexpr std::string_view kPlayTime = "play_time";

}  // namespace airline::setting
