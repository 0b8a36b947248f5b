#pragma once

#include <vector>

#include "engine/render/world/Drawable.h"
#include "engine/render/world/Mesh.h"
#include "engine/render/world/StrokeStyle.h"

namespace engine {

/// A line through points of its object's space.
class LineRenderer : public Drawable, public StrokeStyle {
public:
    std::vector<Vec3> positions;

    void SetColor(Color color) { startColor = endColor = color; }

    /// The ribbon that the line is in this view, in the object's space.
    Mesh BakeMesh(const View& view) const;

    void Draw(const WorldCanvas& canvas) override;

private:
    std::vector<Vec3> worldPositions_;
};

}  // namespace engine
