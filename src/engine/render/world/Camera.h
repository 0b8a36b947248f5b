#pragma once

#include "engine/math/Color.h"
#include "engine/render/world/View.h"
#include "engine/scene/Object.h"

namespace engine {

/// Looks along its object's forward direction. The main camera is the one through which the world is drawn.
class Camera : public Component, public Lens {
public:
    /// The layers that it draws.
    LayerMask cullingMask = kAllLayers;
    Color backgroundColor = kBlack;

    /// The camera that was enabled last, or null.
    static Camera* Main();

    View GetView() const;
    Ray ScreenPointToRay(Vec2 screenPosition) const { return GetView().RayThrough(screenPosition); }
    Vec2 WorldToScreenPoint(Vec3 point) const { return GetView().Project(point); }
    /// From (0, 0) at the bottom left of the screen to (1, 1) at the top right.
    Vec2 ScreenToViewportPoint(Vec2 screenPosition) const { return screenPosition / GetView().ScreenSize(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
