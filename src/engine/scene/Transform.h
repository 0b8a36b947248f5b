#pragma once

#include "engine/math/Math.h"

namespace engine {

class Object;

/// Where an object stands, relative to its parent. World values are worked out when asked for.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};

    Object& Owner() const { return owner_; }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    /// Does nothing when the object stands on `target`.
    void LookAt(Vec3 target, Vec3 up = kUp);

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 WorldMatrix() const;

private:
    const Transform* Parent() const;

    Object& owner_;
};

}  // namespace engine
