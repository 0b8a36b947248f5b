#pragma once

#include <cstdint>
#include <span>

#include "engine/ui/Ui.h"

namespace airline {

class LineRoad;

/// The chart of a route, week by week, which follows the pointer.
class GraphPopup : public engine::Component {
public:
    static inline engine::Handle<GraphPopup> instance;

    ui::Ref<> panel, noteEmpty;
    ui::Ref<ui::LineGraph> graphAirplane;
    /// The scaled seconds for which it stays, however soon the pointer leaves.
    float timer = 0;
    /// The pointer has left.
    bool exit = false;

    ui::Node Layout();

    void Open(std::span<const std::int64_t> profit, std::span<const std::int64_t> traffic) const;
    void Close() const { panel->Hide(); }

private:
    void Awake() override { instance = this; }
    void Update() override;
};

/// The button of a route's row on which the pointer rests to see the chart.
class BtnChartPopup : public engine::Component {
public:
    engine::Handle<LineRoad> road;
    /// The weekly sums of the route's airplanes, oldest first.
    std::vector<std::int64_t> profit, traffic;

    void OnPointerEnter();
    static void OnPointerExit();

private:
    void Awake() override;
};

/// Gives a category of this object's graph the look that it has in another graph.
class GraphStyle : public engine::Component {
public:
    ui::Ref<ui::LineGraph> style;
    std::string categoryName;

private:
    void Start() override {
        Owner().Get<ui::LineGraph>().GetCategory(categoryName).look = style->GetCategory(categoryName).look;
    }
};

}  // namespace airline
