/*
 * Offers a line in two forms: Draw moves the points into world space and leaves the widening to
 * Strokes, while BakeMesh builds the ribbon itself, with a pair of vertices to each point.
 */
#include "engine/render/world/LineRenderer.h"

#include "engine/render/world/Strokes.h"

namespace engine {

Mesh LineRenderer::BakeMesh(const View& view) const {
    Mesh ribbon;
    // Also keeps `last` from wrapping below zero and from dividing by zero further down.
    if (positions.size() < 2) return ribbon;
    const std::size_t last = positions.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 point = positions[i];
        // Inner points take the direction between their neighbours, which smooths the corners; end
        // points use their single segment.
        const Vec3 tangent = positions[std::min(i + 1, last)] - positions[i > 0 ? i - 1 : 0];
        // The width is in points, so it is converted to units at this point's depth, and distant
        // parts get wider to look the same.
        const float halfWidth = width / 2 * view.PixelsPerPoint() / view.PixelsPerUnit(view.Project(point).z);
        const Vec3 side = Normalized(glm::cross(tangent, view.SightTo(point))) * halfWidth;
        ribbon.vertices.insert(ribbon.vertices.end(), {point - side, point + side});
        const float along = static_cast<float>(i) / static_cast<float>(last);
        ribbon.colors.insert(ribbon.colors.end(), 2, Lerp(startColor, endColor, along));
    }
    ribbon.AddGridTriangles(static_cast<std::uint32_t>(positions.size()), 2);
    return ribbon;
}

void LineRenderer::Draw(const WorldCanvas& canvas) {
    if (startColor.a <= 0 && endColor.a <= 0) return;
    const Mat4 toWorld = GetTransform().WorldMatrix();
    worldPositions_.clear();
    for (const Vec3 position : positions) worldPositions_.emplace_back(toWorld * Vec4(position, 1));
    canvas.strokes.Add(worldPositions_, *this);
}

}  // namespace engine
