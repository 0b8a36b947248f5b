#include "sim/TimeController.h"

#include "app/SettingKeys.h"
#include "app/menu/PlayTime.h"
#include "app/sound/SoundManager.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/NumberFormat.h"
#include "engine/math/Checked.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "sim/GameController.h"
#include "sim/passengers/TimerPassangesThread.h"
#include "sim/save/Records.h"
#include "sim/save/SaveSnapshot.h"

namespace airline {
namespace {

constexpr int kDaysPerMonth = 30;
constexpr int kDaysPerYear = 365;
constexpr float kSecondsPerMinute = 60;

constexpr float kSlowestByWheel = 0.1f;
constexpr float kFastestByWheel = 2.2f;
/// Turns a speed into the figure that the player is shown.
constexpr float kShownPerSpeed = 2.22f;
/// From this speed on passengers age more slowly than the clock runs. The fastest button lies just below it.
constexpr double kHurriedSpeed = 1.8;
constexpr float kHurriedPatience = 1.5f;

/// The level timer is wound back to a figure that is still past both of its waits.
constexpr float kLevelTimerLimit = 1000;
constexpr float kLevelTimerWoundBack = 200;

constexpr auto kDayTimerKey = "_day_timer";
constexpr auto kSpeedKey = "_speed_game";
constexpr auto kLevelTimerKey = "_timer_upd_level";
constexpr auto kDayOfYearKey = "_day_if_year";
constexpr auto kYearKey = "_year";
constexpr auto kMonthKey = "_month";
constexpr auto kDayOfMonthKey = "_day_of_month";
constexpr auto kStartedKey = "_timer_init";

int TicksOf(float hours) {
    constexpr int kMillion = 1'000'000;
    return engine::RoundToEven(static_cast<double>(hours) * kMillion) / (kMillion / kTicksPerHour);
}

/// Leaves `target` alone when the stored figure is not between the bounds.
template <class Number>
void ReadFigure(std::string_view key, Number& target, Number lowest, Number highest) {
    Number stored{};
    if constexpr (std::integral<Number>) {
        stored = PlayerSave::GetInt(Utils::GameKey(key));
    } else {
        stored = PlayerSave::GetFloat(Utils::GameKey(key));
    }
    if (stored >= lowest && stored <= highest) {
        target = stored;
    } else {
        NoteDamagedRecord(fmt::format("the calendar's {} is {}", key, stored));
    }
}

}  // namespace

void TimeController::Start() {
    if (PlayerSave::GetInt(Utils::GameKey(kStartedKey)) != 0) Load();
    PlayerSave::SetInt(Utils::GameKey(kStartedKey), 1);
    ShowWheelSpeed();
    UpdTextSpeed();
    UpdateDate();
    LocalizationManager::languageChanged.Connect(*this, [this] { UpdateDate(); });
    timerAllPlayTime = StoredPlayMinutes();
}

void TimeController::Load() {
    // The mark is set when a game starts, so one that was left without a save has it and no calendar.
    if (PlayerSave::GetInt(Utils::GameKey(kYearKey)) == 0) return;
    ReadFigure(kDayTimerKey, dayTimer, 0.0f, float{kHoursPerDay});
    ReadFigure(kSpeedKey, speed, 0.0f, kFastestByWheel);
    ReadFigure(kLevelTimerKey, timerUpdateLevel, 0.0f, kLevelTimerLimit);
    ReadFigure(kDayOfYearKey, dayOfYear, 1, kDaysPerYear);
    ReadFigure(kYearKey, year, 1, std::numeric_limits<int>::max() / 2);
    if (PlayerSave::GetInt(Utils::GameKey(kMonthKey)) == 0) return;
    ReadFigure(kMonthKey, month, 1, kMonthsPerYear);
    ReadFigure(kDayOfMonthKey, dayOfMonth, 1, kDaysPerMonth);
}

void TimeController::Save(SaveSnapshot& snapshot) const {
    // The menu takes a day timer of 0 to mean that there is no game.
    snapshot.Float(kDayTimerKey, std::max(dayTimer, std::numeric_limits<float>::denorm_min()));
    snapshot.Float(kSpeedKey, speed);
    snapshot.Float(kLevelTimerKey, timerUpdateLevel);
    snapshot.Int(kDayOfYearKey, dayOfYear);
    snapshot.Int(kYearKey, year);
    snapshot.Int(kMonthKey, month);
    snapshot.Int(kDayOfMonthKey, dayOfMonth);
}

void TimeController::SavePlayTime(SaveSnapshot& snapshot) const {
    snapshot.Add(
        [minutes = std::to_string(timerAllPlayTime)] { PlayerSave::SetString(setting::kPlayTime, minutes); });
}

void TimeController::Update() {
    const float seconds = engine::Time::Delta();
    timerAllPlayTimeSeconds += seconds;
    if (timerAllPlayTimeSeconds >= kSecondsPerMinute) {
        timerAllPlayTimeSeconds = 0;
        engine::AddTo(timerAllPlayTime, 1);
    }
    if (const float wheel = isEnter ? engine::Use<engine::Input>().Wheel().y : 0; wheel != 0) {
        speed = std::clamp(speed + wheel * speedScroll * seconds, kSlowestByWheel, kFastestByWheel);
        ShowWheelSpeed();
    }

    // The world waits for the end of the load, so that a continued game goes on from where it was saved.
    deltaTime = Hub().isLoadingWait ? 0 : seconds * speed;
    dayTimer += deltaTime;
    timerUpdateLevel += deltaTime;
    if (TimerPassangesThread::instance->isCanUpdate) {
        deltaPassanger = TicksOf(speed >= kHurriedSpeed ? deltaTime / kHurriedPatience : deltaTime);
    }
    if (timerUpdateLevel > kLevelTimerLimit) timerUpdateLevel = kLevelTimerWoundBack;
    lastTimeSave += seconds;

    if (dayTimer >= kHoursPerDay) TurnDay();
    if (dayOfYear > kDaysPerYear) {
        ++year;
        dayOfYear = 1;
    }
}

void TimeController::TurnDay() {
    dayTimer = 0;
    lastDayOfWeek = dayOfWeek;
    dayOfWeek = (dayOfWeek + 1) % kDaysPerWeek;
    ++dayOfYear;
    if (++dayOfMonth > kDaysPerMonth) {
        dayOfMonth = 1;
        month = month % kMonthsPerYear + 1;
    }
    if (!engine::Guarded([this] { UpdateDate(); })) engine::log::Error("Error update date");
    StartRoutine(_NextDay());
}

void TimeController::UpdateDate() {
    const std::string& language = LocalizationManager::lang;
    std::string day = std::to_string(dayOfMonth);
    if (language == "JP_jp" || language == "KO_ko") day += LocalizationManager::GetWord(text::kDaySuffix);
    const std::string monthName = LocalizationManager::GetWord(text::Month(month));
    const std::string weekday = LocalizationManager::GetWord(text::Weekday(dayOfWeek));
    text = PlayerSave::GetInt(setting::kDateOrder) != 0 ? fmt::format("{} {}, {}", monthName, day, weekday)
                                                        : fmt::format(" {} {}, {}", day, monthName, weekday);
}

void TimeController::BtnSetTime(float value) {
    speed = value;
    UpdTextSpeed();
    SoundManager::PlayClick();
}

void TimeController::UpdTextSpeed() {
    for (const auto& [value, label] : kSpeeds) {
        if (speed == value) textSpeed = label;
    }
}

void TimeController::ShowWheelSpeed() {
    textSpeed = Format(speed * kShownPerSpeed, "F1") + "x";
}

}  // namespace airline
