#pragma once

#include <array>
#include <string_view>
#include <utility>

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

/// What the settings panel's slider of a float setting can set, and where it stands at first.
struct Range {
    float lowest;
    float highest;
    float usual = 1;
};

/// The volume's lowest value is silent, and yet not the 0 that means "never set".
inline constexpr Range kVolumeRange{0.0001f, 1};
inline constexpr Range kMusicVolumeRange{0, 1};
/// The camera's speeds, as shares of their usual values.
inline constexpr float kSlowest = 0.2f;
inline constexpr float kFastest = 3;
inline constexpr Range kRotationSpeedRange{kSlowest * kUsualRotationSpeed, kFastest* kUsualRotationSpeed,
                                           kUsualRotationSpeed};
inline constexpr Range kRollSpeedRange{kSlowest, kFastest};
inline constexpr Range kZoomSpeedRange{kSlowest, kFastest};
inline constexpr Range kCursorSpeedRange{160, 800, 160};

/// A float setting beyond its range has been edited by hand, and reads as the usual value.
inline constexpr std::array<std::pair<std::string_view, Range>, 6> kFloatSettings = {{
    {kVolume, kVolumeRange},
    {kMusicVolume, kMusicVolumeRange},
    {kRotationSpeed, kRotationSpeedRange},
    {kRollSpeed, kRollSpeedRange},
    {kZoomSpeed, kZoomSpeedRange},
    {kCursorSpeed, kCursorSpeedRange},
}};

}  // namespace airline::setting
