/*
 * Plots the weekly profit and passengers as two lines on one graph. ProfitChart describes the
 * graph and sets up its two categories; FillProfitChart replaces their points, scales the
 * passengers to the profit, and sets the view and the names of the weeks. The graph has to be
 * built before it is filled.
 */
#include "screens/common/ProfitChart.h"

#include <algorithm>

#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "engine/math/Checked.h"

namespace airline {
namespace {

using Series = std::span<const std::int64_t>;

// The standard minmax needs at least one element, so an empty series counts as 0 to 0.
std::ranges::minmax_result<std::int64_t> Bounds(Series series) {
    return series.empty() ? std::ranges::minmax_result<std::int64_t>{} : std::ranges::minmax(series);
}

void AddPoints(ui::LineGraph& graph, const char* category, Series series, int weeks, std::int64_t factor) {
    // Aligns the series at the present week: with 5 weeks in all, a series of 3 takes the places
    // 2, 3 and 4.
    int week = weeks - engine::Count(series);
    for (const std::int64_t value : series) {
        graph.AddPoint(category, week++, static_cast<double>(value) * static_cast<double>(factor));
    }
}

std::string WeekName(int weeksAgo) {
    // A place beyond the present week gets an empty name.
    if (weeksAgo <= 0) return weeksAgo == 0 ? LocalizationManager::GetWord(text::kChartThisWeek) : "";
    return LocalizationManager::Fill(text::kChartWeeksAgo, {{"{count}", std::to_string(weeksAgo)}});
}

}  // namespace

ui::Node LegendEntry(std::string key, ui::Color color) {
    return ui::Row({ui::Stack().Size(14, 3).Surface({color, 1.5f}),
                    ui::Word(std::move(key)).Font(ui::font::kSmall).Ink(ui::color::kSecondary)})
        .Gap(6);
}

std::string AxisMoneyText(double value) {
    return (value < 0 ? "-" : "") + StringExtensions::FormatNumber(std::llround(std::abs(value))) + "$";
}

ui::Node ProfitChart(ui::Ref<ui::LineGraph>& graph) {
    const ui::Node legend = ui::Row({LegendEntry(text::kProfit, ui::color::kGain),
                                     LegendEntry(text::kChartTrafficScaled, ui::color::kTraffic)})
                                .Gap(ui::kPadding);
    const ui::Node lines = ui::Graph().Bind(graph).With<ui::LineGraph>([](ui::LineGraph& made) {
        made.GetCategory(kProfitCategory).look = {.color = ui::color::kGain};
        made.GetCategory(kTrafficCategory).look = {.color = ui::color::kTraffic};
        made.formatValue = AxisMoneyText;
    });
    return ui::Column({legend, lines}).Gap(8);
}

void FillProfitChart(ui::LineGraph& graph, Series profit, Series traffic) {
    graph.ClearCategory(kProfitCategory);
    graph.ClearCategory(kTrafficCategory);
    const int weeks = std::max(engine::Count(profit), engine::Count(traffic));
    if (weeks == 0) return;

    const auto [lowestProfit, highestProfit] = Bounds(profit);
    const auto [lowestTraffic, highestTraffic] = Bounds(traffic);
    // A profit from -200 to 800 spans 1000, so with at most 250 passengers the factor is 4 and
    // their peak is drawn at 1000. The 1 avoids a division by zero when there are no passengers.
    const std::int64_t factor = engine::Divide(engine::Subtract(highestProfit, lowestProfit),
                                               highestTraffic == 0 ? 1 : highestTraffic);
    AddPoints(graph, kProfitCategory, profit, weeks, 1);
    // Without a profit the factor would be 0 and flatten the line, so the passengers are drawn
    // unscaled.
    AddPoints(graph, kTrafficCategory, traffic, weeks, profit.empty() ? 1 : factor);

    const auto high = static_cast<double>(std::max(highestProfit, highestTraffic));
    const auto low = static_cast<double>(std::min(lowestProfit, lowestTraffic));
    // The view has zero in its middle: bounds of -200 and 800 give -1000 to 1000, which has room
    // for the scaled peak of 1000.
    graph.verticalView = {.origin = low - high, .size = 2 * (high - low)};
    graph.formatDate = [weeks](int week) { return WeekName(weeks - 1 - week); };
}

}  // namespace airline
