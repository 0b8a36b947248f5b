#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace airline {

/// The viewer's calendar, which has nothing to do with the game's. The month follows the day of the year
/// while the day of the month counts by itself, so the two drift a few days apart.
class TimeManager : public engine::Component {
public:
    static inline engine::Signal<> EventChangeDay;

    static inline float Hours = 0;
    /// The day of the year.
    static inline int days = 0;
    static inline int Months = 0;
    static inline int Years = 0;
    /// How often the day of the month has been set.
    static inline int TotalDays = 0;

    /// The day of the month.
    static int Days() { return dayOfMonth_; }
    static void SetDays(int day);

    static void Init();
    /// Back to before the first day.
    static void Reset();
    /// Begins at most one new day, however many hours pass.
    static void Advance(float hours);

protected:
    void Update() override;

private:
    static inline int dayOfMonth_ = 0;
};

}  // namespace airline
