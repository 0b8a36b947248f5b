#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/scene/System.h"

namespace engine {

class Bitmap;
class Painter;

/// What a draw pass is given. The target is bound, with the viewport over all of it.
struct DrawContext {
    /// Of the target, in pixels.
    int width = 0;
    int height = 0;
    /// Target pixels to each screen pixel: 1, except in an enlarged capture.
    float scale = 1;
    /// Works in screen pixels, whatever the scale. It is flushed after each pass.
    Painter& painter;
};

/// In the order in which they are drawn.
enum class DrawStage { World, WorldLabels, Interface };

/// Draws a frame by running the passes that other systems have added. Passes run on the main thread with
/// the OpenGL context current and the world lock free; without a window they never run, so they make their
/// OpenGL objects on first use. Each starts with blending, depth test, culling and scissor off.
class Renderer : public System {
public:
    using Pass = std::function<void(DrawContext&)>;

    Renderer();
    ~Renderer() override;

    /// The pass stays for the life of the engine.
    void AddPass(DrawStage stage, Pass pass) { passes_.emplace(stage, std::move(pass)); }

    /// Set while an opaque overlay hides everything: only the interface is drawn then, and the main loop
    /// fills each frame's time with as many updates as fit.
    void SetWorldCovered(bool covered) { worldCovered_ = covered; }
    bool IsWorldCovered() const { return worldCovered_; }

    /// Clears the bound target, depth included, and runs the passes. An exception ends only its own pass.
    void Draw(int width, int height, float scale = 1);
    /// Draws a frame off screen, at `superSize` times the size of the Screen.
    Bitmap Capture(int superSize = 1);

private:
    std::multimap<DrawStage, Pass> passes_;
    std::unique_ptr<Painter> painter_;
    bool worldCovered_ = false;
};

}  // namespace engine
