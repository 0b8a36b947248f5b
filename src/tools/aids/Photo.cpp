/*
 * Takes screenshots on a key press or on request, and names them by the local time.
 */
#include "tools/aids/Photo.h"

#include <fmt/chrono.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace airline {
namespace {

constexpr int kSuperSize = 2;

}  // namespace

void Photo::MakeP() {
    engine::Use<engine::Screen>().CaptureScreenshot(ScreenShotName(), kSuperSize);
    // Clears only this request. doIt stays set, so it asks again in the next late update until
    // OnSelected clears it.
    takeHiResShot = false;
}

std::string Photo::ScreenShotName(int /*width*/, int /*height*/) const {
    // With the default path and name, 14:05:09 gives "./temp_5_9.png": no hour and no leading
    // zeros.
    const std::tm now = fmt::localtime(std::time(nullptr));
    return fmt::format("{}/{}_{}_{}.png", path, namePhoto, now.tm_min, now.tm_sec);
}

void Photo::OnSelected() {
    if (std::exchange(doIt, false)) MakeP();
}

void Photo::LateUpdate() {
    if (takeHiResShot || doIt || engine::Use<engine::Input>().WasPressed(engine::Key::K)) MakeP();
}

}  // namespace airline
