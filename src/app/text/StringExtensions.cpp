/*
 * Builds the display texts for durations, distances and large amounts, and rounds whole numbers to
 * a step. Real numbers go through Format, times are split up from whole milliseconds, and the hour
 * texts take their unit from LocalizationManager, so they lack it until a language is loaded.
 */
#include "app/text/StringExtensions.h"

#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "engine/math/Checked.h"

namespace airline {
namespace {

constexpr float kKilometresPerMile = 1.609f;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kThousand = 1000;

std::int64_t Milliseconds(float seconds) {
    // Rounding happens once, before the split into minutes and seconds, so 59.9996 carries over to
    // "01:00.000" in ToTime.
    return engine::Truncate<std::int64_t>(std::abs(double{seconds}) * kThousand + 0.5);
}

std::string SecondsText(std::int64_t milliseconds) {
    return fmt::format("{:02}.{:03}", milliseconds / kThousand % kSecondsPerMinute, milliseconds % kThousand);
}

}  // namespace

std::string StringExtensions::ToHour(int hours) {
    return std::to_string(hours) + LocalizationManager::GetWord(text::kHourUnit);
}

std::string StringExtensions::ToHour(float hours) {
    return Format(hours, "F1") + " " + LocalizationManager::GetWord(text::kHourUnit);
}

std::string StringExtensions::ToImperial(float kilometres) {
    return Format(kilometres / kKilometresPerMile, "F0");
}

std::string StringExtensions::ToTime(float seconds) {
    const std::int64_t milliseconds = Milliseconds(seconds);
    return fmt::format("{:02}:{}", milliseconds / kThousand / kSecondsPerMinute % kMinutesPerHour,
                       SecondsText(milliseconds));
}

std::string StringExtensions::ToTime(float seconds, bool /*use_short*/) {
    return seconds > kSecondsPerMinute ? ToTime(seconds) : SecondsText(Milliseconds(seconds));
}

std::string StringExtensions::FormatNumber(std::int64_t num) {
    std::int64_t unit = 1;
    while (num / unit >= kThousand) unit *= 10;
    // Cutting comes before Format can round: 999,999 has unit 1000, is cut to 999,000 and shows as
    // "999K", not "1000K".
    const std::int64_t cut = num / unit * unit;
    for (const auto& [size, suffix] : {std::pair{1e9, "B"}, {1e6, "M"}, {1e3, "K"}}) {
        if (const double share = static_cast<double>(cut) / size; share >= 1)
            return Format(share, "0.##") + suffix;
    }
    return Format(cut, "#,0");
}

std::int64_t StringExtensions::Round(std::int64_t i, int nearest) {
    if (nearest <= 0 || nearest % 10 != 0) engine::log::Error("Must round to a positive multiple of 10");
    // A wrong step is logged but still used, except zero, which can't be divided by. With step 10,
    // 25 becomes 30 / 10 * 10 = 30.
    return nearest == 0 ? 0 : engine::Divide(engine::Add(i, nearest / 2), nearest) * nearest;
}

int StringExtensions::Round(int i, int nearest) {
    // The int64 argument selects the other overload; a plain `i` would make this one call itself.
    return engine::Narrow<int>(Round(std::int64_t{i}, nearest));
}

}  // namespace airline
