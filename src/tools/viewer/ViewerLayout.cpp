/*
 * Builds the panels of the viewer and ties them to the components that drive them. AddViewerScreen
 * adds the components first, because the nodes write their labels, buttons and dropdown into the
 * components' fields. From then on ViewerControls reads the calendar, the speed and the camera
 * each frame and brings the widgets up to date, while the two flight buttons call its Fly.
 */
#include "tools/viewer/ViewerLayout.h"

#include "engine/ui/EventSystem.h"
#include "tools/launcher/Stage.h"
#include "tools/viewer/CameraControllerInSpace.h"
#include "tools/viewer/LayersController.h"
#include "tools/viewer/SpeedManager.h"
#include "tools/viewer/TimeManager.h"
#include "tools/viewer/WindowLayerInfo.h"

namespace airline {
namespace {

constexpr float kSpeedIconSize = 26;

/// Shows the calendar and the speed, and sends the camera to the marker and back.
class ViewerControls : public engine::Component {
public:
    ui::Ref<ui::Label> date;
    ui::Ref<ui::Button> flyTo;
    ui::Ref<ui::Button> flyBack;
    std::vector<ui::Ref<ui::Button>> speeds;
    std::vector<ui::Ref<>> speedIcons;

    void Fly(bool toMarker) {
        // Is set when a flight starts, not when it ends; until then isFlying keeps both buttons
        // off.
        isAtMarker_ = toMarker;
        if (toMarker)
            return CameraControllerInSpace::instance->SetFlyToUnit(
                WorldMapManager::instance->UnitPoint.Get());
        // The camera reuses the poses of its last flight to the marker, which is why this button
        // works just after one.
        CameraControllerInSpace::instance->flyBack = true;
    }

protected:
    void Awake() override {
        // Space pauses, and would also press a button that a click had left with the focus.
        auto& events = engine::Use<ui::EventSystem>();
        events.buttonPressed.Connect(*this, [&events] {
            if (!events.ShowsFocus()) events.Select(nullptr);
        });
    }

    void LateUpdate() override {
        date->SetText(fmt::format("Day {}, month {}, year {}, {:02.0f}:00", TimeManager::Days(),
                                  TimeManager::Months, TimeManager::Years, std::floor(TimeManager::Hours)));
        for (std::size_t i = 0; i < speeds.size(); ++i) {
            // A button's place in the list is the number of its speed.
            speeds[i]->selected = i == static_cast<std::size_t>(SpeedManager::instance->CurrenSpeed());
            // The interface takes no notice of an object's scale.
            const float size = kSpeedIconSize * speeds[i]->GetTransform().localScale.x;
            if (speedIcons[i]->GetLayout().width == size) continue;
            speedIcons[i]->EditLayout().width = speedIcons[i]->EditLayout().height = size;
        }
        const CameraControllerInSpace& camera = *CameraControllerInSpace::instance;
        // The camera clears both of these itself when a flight is over.
        const bool isFlying = camera.flyBack || camera.FlyToUnit() != nullptr;
        flyTo->SetInteractable(!isFlying && !isAtMarker_);
        flyBack->SetInteractable(!isFlying && isAtMarker_);
    }

private:
    bool isAtMarker_ = false;
};

// The labels are appended in the order in which WindowLayerInfo indexes them: the country's name
// first, then the six rows. A row added or moved here has to be matched there.
ui::Node ReadOut(WindowLayerInfo& info) {
    ui::Node lines =
        ui::Column({ui::Text().Font(ui::font::kSubheading).Append(info.layersText), ui::Divider()});
    for (const char* name : {"Population", "Wealth", "Science", "Transport", "Disaster", "Climate"})
        lines.Add(ui::Row({ui::Text(name).Ink(ui::color::kSecondary),
                           ui::Text().Font(ui::font::kValue).Grow().Append(info.layersText)}));
    return ui::Panel({lines.Gap(8)}).Pad(ui::kPadding).Width(260).At(ui::Align::End, ui::Align::Start);
}

ui::Node Clock(ViewerControls& controls) {
    ui::Node buttons = ui::Row().Gap(8);
    // One icon for each speed, in the order of SpeedManager::Speed.
    for (const char* icon : {"pause", "play_arrow", "fast_forward", "bolt"})
        buttons.Add(ui::Pressable(ui::Button::Kind::Normal,
                                  {ui::Icon(icon, kSpeedIconSize).Append(controls.speedIcons)})
                        .Pad(0)
                        .Grow()
                        .Append(controls.speeds));
    // The manager sits on the row itself, because it takes its object's children for the speeds
    // and scales them.
    buttons.Attach<SpeedManager>([&controls](SpeedManager& manager) { manager.Buttons = controls.speeds; });
    return ui::Panel({ui::Column({ui::Text().Font(ui::font::kValue).Centered().Bind(controls.date), buttons})
                          .Gap(ui::kGap)})
        .Pad(ui::kPadding)
        .Width(260)
        .At(ui::Align::End, ui::Align::End);
}

}  // namespace

// The nodes and button callbacks keep references to these components, so the components have to
// live as long as the screen.
void AddViewerScreen(engine::Object& scene) {
    auto& layers = scene.Add<LayersController>();
    auto& controls = scene.Add<ViewerControls>();
    scene.Add<TimeManager>();
    const ui::Node legend = stage::Legend(
        "Viewer",
        "Left button: select, and move the marker\nRight button: turn the globe\nWheel: zoom\nF1 to F7: "
        "layers\nSpace, 1, 2, 3: speed",
        {ui::Choice(layers.options).Bind(layers.drop),
         stage::Button("Fly to the marker", [&controls] { controls.Fly(true); }).Bind(controls.flyTo),
         stage::Button("Fly back", [&controls] { controls.Fly(false); }).Bind(controls.flyBack)});
    stage::AddScreen(scene, {legend, ReadOut(scene.Add<WindowLayerInfo>()), Clock(controls)});
}

}  // namespace airline
