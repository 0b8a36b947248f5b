#pragma once

#include <cstdint>
#include <span>

#include "engine/ui/Ui.h"

// The chart of the weekly profit and passengers of an airplane or a route.
namespace airline {

inline constexpr auto kProfitCategory = "airplane";
inline constexpr auto kTrafficCategory = "traffic";

// Shared with the company's chart.
ui::Node LegendEntry(std::string key, ui::Color color);
std::string AxisMoneyText(double value);

/// The graph with its legend.
ui::Node ProfitChart(ui::Ref<ui::LineGraph>& graph);

/// Both series run from the oldest week to the present one. The passengers are scaled to the span of the
/// profit, so that the two lines can be compared. With no points the view stays as it is.
void FillProfitChart(ui::LineGraph& graph, std::span<const std::int64_t> profit,
                     std::span<const std::int64_t> traffic);

}  // namespace airline
