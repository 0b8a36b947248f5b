/*
 * Keeps the list of enabled drawables and paints them through the main camera. Drawables enter and
 * leave the list as they are enabled and disabled. Each draw clears the target, sorts the list and
 * lets the drawables fill two batches, one of strokes and one of the painter, which are flushed
 * whenever the sorting order changes. Debug lines come last.
 */
#include "engine/render/world/WorldPass.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/paint/Painter.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/Drawable.h"
#include "engine/render/world/Strokes.h"

namespace engine {

void Drawable::OnEnable() {
    Use<WorldPass>().drawables_.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(Use<WorldPass>().drawables_, this);
}

WorldPass::WorldPass() {
    Use<Renderer>().AddPass(DrawStage::World, [this](DrawContext& context) { Draw(context); });
}

WorldPass::~WorldPass() = default;

void WorldPass::DebugLine(Vec3 from, Vec3 to, Color color) {
    if (Use<Device>().IsEditor()) marks_.push_back({{from, to}, color});
}

void WorldPass::Draw(DrawContext& context) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    if (!strokes_) strokes_ = std::make_unique<Strokes>();

    const Color background = camera->backgroundColor;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    const View view = camera->GetView();
    const WorldCanvas canvas{view, context.painter, *strokes_, context.scale};
    strokes_->Begin(view, context.scale);
    // Stable, so that drawables of equal order keep their places from frame to frame instead of
    // flickering over each other.
    std::ranges::stable_sort(drawables_, {}, &Drawable::sortingOrder);
    std::optional<int> order;
    for (Drawable* drawable : drawables_) {
        if ((camera->cullingMask & MaskOf(drawable->Owner().layer)) == 0) continue;
        // Flushing between orders keeps a higher one on top of a lower one whichever batch it
        // uses. The empty optional differs from any order, so the first drawable flushes too.
        if (std::exchange(order, drawable->sortingOrder) != drawable->sortingOrder) {
            strokes_->Flush();
            context.painter.Flush();
        }
        Guarded([&] { drawable->Draw(canvas); });
    }
    // Goes before the marks are drawn, so that they end up over the sprites.
    context.painter.Flush();
    for (const Mark& mark : marks_)
        strokes_->Add(mark.points, {.startColor = mark.color, .endColor = mark.color});
    strokes_->Flush();
}

}  // namespace engine
