/*
 * Shows a popup beside the pointer with the weekly profit and traffic of a route, summed over its
 * airplanes. BtnChartPopup gathers the sums when the pointer enters and opens the shared
 * GraphPopup. The exit handler and Update then settle through timer and exit when it closes.
 */
#include "screens/routes/GraphPopup.h"

#include "app/text/Keys.h"
#include "engine/scene/Time.h"
#include "screens/common/Placing.h"
#include "screens/common/ProfitChart.h"
#include "sim/routes/LineRoad.h"

namespace airline {
namespace {

constexpr float kLeastSeconds = 0.2f;
/// How much longer it stays when the pointer has only brushed the button.
constexpr float kLingerSeconds = 0.23f;

/// Every series ends with the present week, so a younger airplane adds to the last points only.
void AddWeeks(std::vector<std::int64_t>& sums, const std::vector<std::int64_t>& weeks) {
    // Zeros go in at the front to keep the last weeks aligned: adding {1, 2, 3} to {5, 6} first
    // makes {0, 5, 6} and then {1, 7, 9}.
    if (weeks.size() > sums.size()) sums.insert(sums.begin(), weeks.size() - sums.size(), 0);
    std::transform(weeks.rbegin(), weeks.rend(), sums.rbegin(), sums.rbegin(), std::plus());
}

}  // namespace

ui::Node GraphPopup::Layout() {
    const ui::Node note =
        ui::Note(text::kFlightChartEmpty).Centered().At(ui::Align::Stretch, ui::Align::Center).Pad(48, 0);
    return ui::Panel({ui::Caption(text::kFlightChartTitle),
                      ui::Stack({ProfitChart(graphAirplane), ui::Node(note).Bind(noteEmpty)}).Grow()})
        .Size(440, 260)
        .At(ui::Align::Start, ui::Align::Start)
        .Hidden()
        .Bind(panel);
}

void GraphPopup::Open(std::span<const std::int64_t> profit, std::span<const std::int64_t> traffic) const {
    panel->Show();
    FillProfitChart(*graphAirplane, profit, traffic);
    graphAirplane->Show(!profit.empty());
    noteEmpty->Show(profit.empty());
    PlaceBesidePointer(*panel);
}

void GraphPopup::Update() {
    if (!panel->IsShown()) return;
    PlaceBesidePointer(*panel);
    timer -= engine::Time::Delta();
    // A pointer that leaves after 0.1 seconds finds timer at 0.1, so the popup closes once timer
    // is below -0.23, about 0.43 seconds after the pointer entered.
    if (!exit || timer >= -kLingerSeconds) return;
    Close();
    exit = false;
}

void BtnChartPopup::Awake() {
    auto& button = Owner().Get<ui::Element>();
    button.onEnter.Connect(*this, [this] { OnPointerEnter(); });
    button.onExit.Connect(*this, [] { OnPointerExit(); });
}

void BtnChartPopup::OnPointerEnter() {
    if (!road) return;
    profit.clear();
    traffic.clear();
    for (const AirplanePtr& airplane : road->Airplanes()) {
        AddWeeks(profit, airplane->tempValues.yearStat);
        AddWeeks(traffic, airplane->tempValues.yearStatTraffic);
    }
    GraphPopup& popup = *GraphPopup::instance;
    popup.Open(profit, traffic);
    popup.timer = kLeastSeconds;
    popup.exit = false;
}

void BtnChartPopup::OnPointerExit() {
    GraphPopup& popup = *GraphPopup::instance;
    // Once the least time is over it closes at once; otherwise exit leaves the closing to Update.
    if (popup.timer < 0) popup.Close();
    popup.exit = true;
}

}  // namespace airline
