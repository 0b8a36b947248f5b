#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/System.h"

namespace engine {

class Camera;
class Drawable;
class Strokes;
struct DrawContext;

/// Draws every Drawable through the main camera, beneath the interface.
class WorldPass : public System {
public:
    WorldPass();
    ~WorldPass() override;

    /// Marks for developers, drawn over the world in this frame, and only in the editor.
    void DebugLine(Vec3 from, Vec3 to, Color color = kWhite);

    void BeginFrame() override { marks_.clear(); }

private:
    friend class Camera;
    friend class Drawable;

    struct Mark {
        std::vector<Vec3> points;
        Color color;
    };

    void Draw(DrawContext& context);

    std::vector<Camera*> cameras_;
    std::vector<Drawable*> drawables_;
    std::vector<Mark> marks_;
    std::unique_ptr<Strokes> strokes_;
};

}  // namespace engine
