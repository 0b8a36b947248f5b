/*
 * Reads the stored play time as whole minutes and turns minutes into a short text with translated
 * units.
 */
#include "app/menu/PlayTime.h"

#include "app/SettingKeys.h"
#include "app/save/PlayerSave.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "engine/io/Text.h"

namespace airline {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;

std::string WithUnit(std::int64_t count, std::string_view unit) {
    return std::to_string(count) + LocalizationManager::GetWord(unit);
}

}  // namespace

std::int64_t StoredPlayMinutes() {
    const std::string stored = PlayerSave::GetString(setting::kPlayTime);
    // A stored text with a point or comma, such as "12.5", is replaced by "0" for the next read.
    if (stored.find_first_of(".,") != std::string::npos) PlayerSave::SetString(setting::kPlayTime, "0");
    // Unreadable text becomes 0, and so does a negative number.
    return std::max<std::int64_t>(engine::ParseNumber<std::int64_t>(stored).value_or(0), 0);
}

// 1842 minutes are 30 full hours: 30 / 24 gives 1 day, 30 % 24 gives 6 hours and 1842 % 60 leaves
// 42 minutes.
std::string PlayTimeText(std::int64_t minutes) {
    const std::int64_t days = minutes / kMinutesPerHour / kHoursPerDay;
    const std::int64_t hours = minutes / kMinutesPerHour % kHoursPerDay;
    return fmt::format("{} {}{}", days != 0 ? WithUnit(days, text::kDaysShort) : "",
                       hours != 0 ? WithUnit(hours, text::kHoursShort) + ":" : "",
                       WithUnit(minutes % kMinutesPerHour, text::kMinutesShort));
}

}  // namespace airline
