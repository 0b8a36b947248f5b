#pragma once

#include <functional>
#include <string_view>

#include "engine/render/image/Bitmap.h"

namespace engine {

class Painter;

/// Draws what the running engine shows, at the size of its Screen, with no display.
Bitmap RenderFrame();

/// Runs `paint` on a black picture. It needs no engine.
Bitmap PaintOffscreen(int width, int height, const std::function<void(Painter&)>& paint);

/// Saves the present frame as "<name>.png" in the folder $AIRLINE_SCREENSHOTS; does nothing when that is
/// not set, so a test may leave the call in.
void SaveScreenshot(std::string_view name);

}  // namespace engine
