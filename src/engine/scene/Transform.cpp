/*
 * Derives world values by walking up the parents on every call, with nothing cached. Setters
 * convert a world value into the parent's space and store the local result. At each level a point
 * is scaled, then rotated, then moved, and ToLocal undoes this in reverse.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"

namespace engine {

const Transform* Transform::Parent() const {
    return owner_.Parent() ? &owner_.Parent()->transform : nullptr;
}

Vec3 Transform::Position() const {
    return Parent() ? Parent()->ToWorld(localPosition) : localPosition;
}

Quat Transform::Rotation() const {
    Quat rotation = localRotation;
    for (const Transform* up = Parent(); up; up = up->Parent()) {
        // The parent's rotation goes on the left because it applies after the child's.
        if (up->localRotation != kNoRotation) rotation = up->localRotation * rotation;
    }
    return rotation;
}

Vec3 Transform::Scale() const {
    return Parent() ? Parent()->Scale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 position) {
    localPosition = Parent() ? Parent()->ToLocal(position) : position;
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate equals the inverse only for unit quaternions, so rotations must be kept
    // normalized.
    localRotation = Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation;
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = target - Position();
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::ToWorld(Vec3 localPoint) const {
    Vec3 point = localPoint;
    for (const Transform* up = this; up; up = up->Parent()) {
        // With scale 2, no rotation and position (5, 0, 0), the point (1, 0, 0) becomes (7, 0, 0).
        point *= up->localScale;
        if (up->localRotation != kNoRotation) point = up->localRotation * point;
        point += up->localPosition;
    }
    return point;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = Parent() ? Parent()->ToLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(localRotation) * (inParent - localPosition);
    // An axis scaled to 0 cannot be inverted and gives 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
    return point;
}

Mat4 Transform::WorldMatrix() const {
    const Mat4 local =
        glm::scale(glm::translate(Mat4(1), localPosition) * glm::mat4_cast(localRotation), localScale);
    return Parent() ? Parent()->WorldMatrix() * local : local;
}

}  // namespace engine
