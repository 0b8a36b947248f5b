/*
 * Builds triangle grids and derives normals and bounds from them. Ball stores its vertices row by
 * row, the order that AddGridTriangles relies on, as do the decals and line ribbons that call it.
 */
#include "engine/render/world/Mesh.h"

namespace engine {

Mesh Mesh::Ball(float radius, std::uint32_t meridians) {
    const std::uint32_t parallels = meridians / 2;
    Mesh ball;
    for (std::uint32_t row = 0; row <= parallels; ++row) {
        // The extra column repeats the first meridian with u = 1, so the texture closes without
        // running backwards. 64 meridians make 33 rows of 65 vertices. Fewer than 2 would leave no
        // parallels to divide by.
        for (std::uint32_t column = 0; column <= meridians; ++column) {
            const Vec2 place = Vec2(column, row) / Vec2(meridians, parallels);
            const Vec3 normal = PointOnSphere(place.y * 180 - 90, place.x * 360 - 180, 1);
            ball.vertices.push_back(normal * radius);
            ball.normals.push_back(normal);
            ball.uv.push_back(place);
        }
    }
    ball.AddGridTriangles(parallels + 1, meridians + 1);
    return ball;
}

// Indices count from vertex 0, so the grid must come first in the mesh. With 3 columns the first
// cell gives 0, 3, 4 and 0, 4, 1. Writing `row + 1 < rows` keeps a count of 0 from wrapping.
void Mesh::AddGridTriangles(std::uint32_t rows, std::uint32_t columns) {
    for (std::uint32_t row = 0; row + 1 < rows; ++row) {
        for (std::uint32_t column = 0; column + 1 < columns; ++column) {
            const std::uint32_t low = row * columns + column;
            const std::uint32_t high = low + columns;
            triangles.insert(triangles.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3{0});
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 first = vertices.at(triangles[i]);
        // The cross product is as long as twice the triangle's area, so large faces weigh more in
        // a shared corner's normal. `at` throws on a bad index before the unchecked write below.
        const Vec3 face =
            glm::cross(vertices.at(triangles[i + 1]) - first, vertices.at(triangles[i + 2]) - first);
        for (std::size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += face;
    }
    for (Vec3& normal : normals) normal = Normalized(normal);
}

Bounds Mesh::GetBounds() const {
    if (vertices.empty()) return {};
    // Starts from a real vertex, so the origin is not included by accident.
    Bounds bounds{vertices.front(), vertices.front()};
    for (const Vec3 vertex : vertices) bounds = {glm::min(bounds.min, vertex), glm::max(bounds.max, vertex)};
    return bounds;
}

}  // namespace engine
