#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Ray.h"

namespace engine {

/// Triangles in an object's own space. Each list of vertex values is empty or as long as `vertices`.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    /// Three indices each, clockwise as seen from the front.
    std::vector<std::uint32_t> triangles;

    /// A ball about the origin, mapped like a SphereCollider.
    static Mesh Ball(float radius, std::uint32_t meridians = 64);

    void RecalculateNormals();
    Bounds GetBounds() const;

    /// Joins a grid of vertices, stored row by row, with two triangles to each cell.
    void AddGridTriangles(std::uint32_t rows, std::uint32_t columns);
};

}  // namespace engine
