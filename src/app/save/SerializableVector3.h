#pragma once

#include <glm/vec3.hpp>

namespace airline {

/// The saved form of a position or of three angles.
struct SerializableVector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    bool _disposed = false;

    SerializableVector3() = default;
    SerializableVector3(glm::vec3 vector) { BrellVector(vector); }

    glm::vec3 BrellVector() const { return {x, y, z}; }
    void BrellVector(glm::vec3 vector) {
        x = vector.x;
        y = vector.y;
        z = vector.z;
    }

    /// Only leaves a mark: there is nothing to free.
    void Dispose(bool /*disposing*/ = true) { _disposed = true; }

    bool operator==(const SerializableVector3&) const = default;

    void Fields(auto& field) {
        field("x", x);
        field("y", y);
        field("z", z);
    }
};

}  // namespace airline
