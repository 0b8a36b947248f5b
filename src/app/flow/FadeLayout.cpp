#include "app/flow/Fade.h"
#include "app/widgets/CanvasOrder.h"
#include "engine/ui/Ui.h"

namespace airline {
namespace {

/// About 0.3 s from clear to opaque.
constexpr float kFadeSpeed = 14;

}  // namespace

void BuildFade(engine::Object& object) {
    auto& fade = object.Add<Fade>();
    fade.fadeTime = kFadeSpeed;

    ui::Node progress = ui::Column({
        // It turns from the start, until a load that is nearly done takes it away.
        ui::Spinner(40).With([&fade](ui::Element& spinner) { fade.loading = spinner.Owner(); }),
        ui::Text().Font(ui::font::kSubheading).Ink(ui::color::kSecondary).Bind(fade.text),
    });
    progress.Gap(ui::kPadding).Items(ui::Align::Center).Justify(ui::Align::Center);
    ui::Node curtain = ui::Scrim({progress}, {}).Surface({ui::color::kSpace});
    ui::Screen(canvas_order::kFade, {curtain}).BuildOn(object).opacity = 0;
}

}  // namespace airline
