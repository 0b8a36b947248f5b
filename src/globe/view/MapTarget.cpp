/*
 * Draws four turning arcs that close in on a place of the globe and then fade. ShowAt resets the
 * age and wakes the object, Update counts the age and puts the object to sleep again, and Draw
 * derives radius, angle and opacity from that age alone.
 */
#include "globe/view/MapTarget.h"

#include "engine/render/paint/Painter.h"
#include "engine/scene/Time.h"
#include "globe/Layers.h"
#include "globe/view/Looks.h"

namespace airline {
namespace {

constexpr float kRadius = 22;
constexpr float kFirstRadius = 90;
constexpr float kClosingSeconds = 0.9f;
constexpr float kShownSeconds = 8;
constexpr float kDegreesPerSecond = 30;
constexpr float kArcDegrees = 60;

}  // namespace

MapTarget& MapTarget::AddTo(engine::Object& scene) {
    auto& target = scene.AddChild("Map target").Add<MapTarget>();
    target.sortingOrder = order::kNames;
    target.Owner().SetActive(false);
    return target;
}

void MapTarget::ShowAt(engine::Vec3 place) {
    GetTransform().localPosition = place;
    GetTransform().LookAt(engine::Vec3(0));
    age_ = 0;
    Owner().SetActive(true);
}

void MapTarget::Update() {
    age_ += engine::Time::UnscaledDelta();
    if (age_ > kShownSeconds) Owner().SetActive(false);
}

void MapTarget::Draw(const engine::WorldCanvas& canvas) {
    const engine::Vec3 place = GetTransform().Position();
    // The view's third axis points away from the viewer, so a positive product means that the
    // globe hides the place.
    const bool isOnFarSide = glm::dot(place, canvas.view.Axes()[2]) > 0;
    if (isOnFarSide) return;

    const engine::Vec2 center = engine::Vec2(canvas.view.Project(place)) / canvas.view.PixelsPerPoint();
    // Halfway through the closing, at 0.45 seconds, the radius is 56 points.
    const float radius = engine::Lerp(kFirstRadius, kRadius, glm::smoothstep(0.0f, kClosingSeconds, age_));
    // Opaque until the last second, then fading: at 7.5 seconds the opacity is 0.5.
    const engine::Color color = look::kHighlight.WithAlpha(engine::Clamp01(kShownSeconds - age_));
    canvas.painter.PushScale(canvas.view.PixelsPerPoint());
    for (const float start : {0.0f, 90.0f, 180.0f, 270.0f}) {
        canvas.painter.Arc(center, radius, 2.5f, start + age_ * kDegreesPerSecond, kArcDegrees, color);
    }
    canvas.painter.Pop();
}

}  // namespace airline
