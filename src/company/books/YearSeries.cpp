/*
 * Keeps the weekly series of revenue, flight costs and traffic, and turns them into chart points.
 * AddYearStat() opens a week in all three, the setters write to the newest entry, and Chart()
 * lines the series up by index from the oldest.
 */
#include "company/books/MyCompany.h"
#include "engine/math/Checked.h"
#include "sim/TimeController.h"

namespace airline {
namespace {

using Series = MyCompany::Series;

void BeginWeek(Series& series) {
    // Dropping the oldest week first keeps a series at 52 entries.
    if (engine::Count(series) >= MyCompany::kWeeksKept) series.erase(series.begin());
    series.push_back({.month = TimeController::instance->month});
}

std::int64_t& RunningWeek(Series& series) {
    // A booking can come before any week was begun. It then opens one in its own series only.
    if (series.empty()) BeginWeek(series);
    return series.back().value;
}

std::int64_t Peak(const Series& series) {
    // The maximum of an empty range is undefined, hence the check.
    return series.empty() ? 0 : std::ranges::max(series, {}, &MyCompany::CompanyStat::value).value;
}

/// A save may hold series of different lengths.
std::int64_t ValueAt(const Series& series, std::size_t week) {
    return week < series.size() ? series[week].value : 0;
}

}  // namespace

void MyCompany::AddYearStat() {
    for (Series* series : {&yearStatRevenue, &yearStatFly, &yearStatTraffic}) BeginWeek(*series);
}

void MyCompany::SetYearStatRevenue(Money amount) {
    engine::AddTo(RunningWeek(yearStatRevenue), amount);
}

void MyCompany::SetYearStatFly(Money amount) {
    engine::AddTo(RunningWeek(yearStatFly), amount);
}

void MyCompany::SetYearStatTraffic(std::int64_t count) {
    RunningWeek(yearStatTraffic) = count;
}

std::vector<MyCompany::ChartPoint> MyCompany::Chart() const {
    if (yearStatTraffic.empty()) return {};
    const std::int64_t trafficPeak = Peak(yearStatTraffic);
    // If the flight costs peak at 600,000 and the traffic at 2,000, the factor is 300 and a week
    // with 1,500 passengers is drawn at 450,000. Without traffic the divisor is 1.
    const std::int64_t factor = engine::Divide(Peak(yearStatFly), trafficPeak == 0 ? 1 : trafficPeak);

    std::vector<ChartPoint> points;
    for (std::size_t week = 0; week < yearStatRevenue.size(); ++week) {
        const bool isRunning = week > 0 && week + 1 == yearStatRevenue.size() && yearStatTraffic.size() > 1;
        const auto plotted = [&](const Series& series) {
            // A running week with 200 so far, after one with 900, is drawn at 900, so the line
            // does not plunge at the start of each week.
            return std::max(ValueAt(series, week), ValueAt(series, isRunning ? week - 1 : week));
        };
        points.push_back({plotted(yearStatRevenue), plotted(yearStatFly),
                          engine::Multiply(plotted(yearStatTraffic), factor)});
    }
    return points;
}

}  // namespace airline
