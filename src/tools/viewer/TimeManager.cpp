/*
 * Turns frame time into hours, days, months and years, which are held in static fields. Update
 * hands the hours to Advance, which rolls over the day, then the year, and at last looks up the
 * month from the day of the year.
 */
#include "tools/viewer/TimeManager.h"

#include "engine/scene/StaticReset.h"
#include "engine/scene/Time.h"
#include "tools/viewer/SpeedManager.h"

namespace airline {
namespace {

constexpr float kHoursPerDay = 24;
constexpr int kDaysPerYear = 365;
constexpr int kNever = std::numeric_limits<int>::max();

struct Month {
    int firstDay;
    int lastDay;
    /// The day of the month that becomes the first again.
    int restartsAt;
};

// Day 151 is in none of them, and keeps the month that it finds.
constexpr std::array<Month, 12> kMonths{{
    {1, 31, kNever},
    {32, 60, 32},
    {61, 90, 32},
    {91, 121, 32},
    {122, 150, 31},
    {152, 181, 31},
    {182, 212, 32},
    {213, 243, 32},
    {244, 273, 29},
    {274, 304, 32},
    {305, 334, 31},
    {335, 365, 32},
}};

const engine::StaticReset reset(TimeManager::Reset);

}  // namespace

void TimeManager::SetDays(int day) {
    dayOfMonth_ = day;
    ++TotalDays;
    EventChangeDay.Emit();
}

void TimeManager::Init() {
    SetDays(1);
    Years = Months = 1;
}

void TimeManager::Reset() {
    EventChangeDay.Clear();
    Hours = 0;
    dayOfMonth_ = days = Months = Years = TotalDays = 0;
}

void TimeManager::Advance(float hours) {
    Hours += hours;
    if (Hours >= kHoursPerDay) {
        // The hours beyond midnight are dropped: 23.5 plus 2 gives 0, not 1.5.
        Hours = 0;
        // Listeners are called before the day of the year moves on, so they still read its old
        // value.
        SetDays(Days() + 1);
        ++days;
    }
    // After a reset the month is 0, so the first call opens month 1 of year 1.
    if (Months == 0 || Months > std::ssize(kMonths)) {
        Months = 1;
        ++Years;
    }
    if (days > kDaysPerYear) {
        ++Years;
        days = 1;
        SetDays(1);
    }
    for (std::size_t i = 0; i < kMonths.size(); ++i) {
        if (days < kMonths[i].firstDay || days > kMonths[i].lastDay) continue;
        Months = static_cast<int>(i) + 1;
        // On day 32 of the year the count reaches 32, the second month's limit, and goes back to
        // 1.
        if (Days() >= kMonths[i].restartsAt) SetDays(1);
    }
}

void TimeManager::Update() {
    if (SpeedManager::instance->CurrenSpeed() == SpeedManager::Speed::Stop) return;
    // At Normal, 24 seconds make an hour and 576 make a day.
    Advance(engine::Time::Delta() * engine::Time::Scale() / kHoursPerDay);
}

}  // namespace airline
