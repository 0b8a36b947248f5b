/*
 * Keeps enabled cameras in a list held by WorldPass, newest last, so disabling the main camera
 * hands its role back to the one enabled before it.
 */
#include "engine/render/world/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/world/WorldPass.h"

namespace engine {

Camera* Camera::Main() {
    const auto& cameras = Use<WorldPass>().cameras_;
    return cameras.empty() ? nullptr : cameras.back();
}

View Camera::GetView() const {
    return {*this, GetTransform().Position(), GetTransform().Rotation(), Use<Screen>().Size()};
}

void Camera::OnEnable() {
    Use<WorldPass>().cameras_.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Use<WorldPass>().cameras_, this);
}

}  // namespace engine
