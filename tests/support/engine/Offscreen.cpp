#include "support/engine/Offscreen.h"

#include <cstdlib>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/paint/Painter.h"

namespace engine {
namespace {

/// One context serves the whole test program, since engines keep their textures between frames. It is
/// never closed: the driver's own exit handlers may have run by then.
void ProvideContext() {
    [[maybe_unused]] static const Window* const window =
        new Window({.width = 1, .height = 1, .offscreen = true});
}

}  // namespace

Bitmap RenderFrame() {
    ProvideContext();
    return Use<Renderer>().Capture();
}

Bitmap PaintOffscreen(int width, int height, const std::function<void(Painter&)>& paint) {
    ProvideContext();
    Renderer renderer;
    renderer.AddPass(DrawStage::Interface, [&](DrawContext& context) { paint(context.painter); });
    const gl::Framebuffer target(width, height);
    target.DrawInto([&] { renderer.Draw(width, height); });
    return target.Read();
}

void SaveScreenshot(std::string_view name) {
    const char* folder = std::getenv("AIRLINE_SCREENSHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    RenderFrame().SavePng(std::filesystem::path(folder) / (std::string(name) + ".png"));
}

}  // namespace engine
