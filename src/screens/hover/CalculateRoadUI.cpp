/*
 * Shows a badge with a spinner while ThreadPath is running and then collapses it. Create attaches
 * the component, whose start launches _Watch; once that routine or an outside caller has set the
 * hide flag, Update does the rest.
 */
#include "screens/hover/CalculateRoadUI.h"

#include "app/text/Keys.h"
#include "engine/scene/Time.h"
#include "screens/common/Placing.h"
#include "sim/transit/ThreadPath.h"

namespace airline {

CalculateRoadUI& CalculateRoadUI::Create(engine::Object& parent) {
    const ui::Node badge =
        ui::Row({ui::Spinner(18), ui::Word(text::kCalculatingPaths)}).Pad(ui::kGap, 8).Surface(ui::kPanelBox);
    return ui::Column({badge})
        .Pad({0, 0, 0, 8})
        .IgnoresPointer()
        .Attach<CalculateRoadUI>()
        .Build(parent)
        .Owner()
        .Get<CalculateRoadUI>();
}

engine::Routine CalculateRoadUI::_Watch() {
    co_await engine::Until([] { return !ThreadPath::isRunning; });
    co_await engine::Frames(3);
    Hide();
}

void CalculateRoadUI::Update() {
    constexpr float kHideSpeed = 8;
    // Scaling by the frame's time keeps the speed independent of the frame rate: a frame of 0.02
    // seconds gives a step of 0.16.
    if (hide) Collapse(Owner().Get<ui::Element>(), engine::Time::Delta() * kHideSpeed);
}

}  // namespace airline
