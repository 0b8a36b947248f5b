/*
 * Fits the canvas scale, the input modules and a hidden hint image to the device when their
 * components awake or start.
 */
#include "app/widgets/PlatformSwitches.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

namespace airline {

void SwitchSizeCanvas::Start() {
    const auto& screen = engine::Use<engine::Screen>();
    // Compared in whole pixels: 2160 x 1080 qualifies, 1920 x 1080 does not.
    if (screen.Width() >= 2 * screen.Height())
        Owner().Get<ui::Canvas>().matchWidthOrHeight = sizeMobileAndroid;
}

void SwitchInputController::Awake() {
    if (customModule) customModule->SetEnabled(false);
    if (standardModule) standardModule->SetEnabled(true);
}

void DrawCurrentKey::Start() {
    prefab = ui::Picture().Hidden().Build(*parent).Owner();
    prefab->name = "Image BTN";
}

}  // namespace airline
