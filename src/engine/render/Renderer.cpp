/*
 * Draws a frame by clearing the bound target and running the registered passes in stage order with
 * one shared painter, going back to a known OpenGL state after each. A capture sends the same
 * drawing into a larger framebuffer and reads the pixels back.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/image/Bitmap.h"
#include "engine/render/paint/Painter.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

void ResetState() {
    for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST})
        glDisable(capability);
    // glClear leaves depth untouched while the depth mask is off, so this has to come before the
    // clear.
    glDepthMask(GL_TRUE);
}

}  // namespace

// Defined here because unique_ptr needs the complete Painter to destroy it, and the header only
// declares it.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Draw(int width, int height, float scale) {
    if (!painter_) painter_ = std::make_unique<Painter>();
    ResetState();
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    painter_->Begin(width, height, scale);
    DrawContext context{width, height, scale, *painter_};
    for (const auto& entry : passes_) {
        if (worldCovered_ && entry.first != DrawStage::Interface) continue;
        Guarded([&] { entry.second(context); });
        // Runs after a failed pass too, so that what it left behind does not reach the next one.
        painter_->PopAll();
        painter_->Flush();
        ResetState();
    }
}

Bitmap Renderer::Capture(int superSize) {
    const Screen& screen = Use<Screen>();
    const int width = screen.Width() * superSize;
    const int height = screen.Height() * superSize;
    const gl::Framebuffer target(width, height);
    target.DrawInto([&] { Draw(width, height, static_cast<float>(superSize)); });

    Bitmap picture = target.Read();
    // A window ignores what blending leaves in the alpha channel; a picture viewer would not.
    for (Pixel& pixel : picture.Pixels()) pixel.a = 0xFF;
    return picture;
}

}  // namespace engine
