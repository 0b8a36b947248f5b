/*
 * Skips the sprite when the view hides its position or the painter cannot see the area around it,
 * and otherwise paints the picture around a shifted origin, so that scale and rotation act about
 * its centre.
 */
#include "engine/render/world/SpriteRenderer.h"

#include "engine/render/paint/Painter.h"

namespace engine {

void SpriteRenderer::Draw(const WorldCanvas& canvas) {
    const View& view = canvas.view;
    const Vec3 position = GetTransform().Position();
    if (!view.Sees(position)) return;

    const Vec2 center = Vec2(view.Project(position)) + offset * view.PixelsPerPoint();
    const Vec2 pixels = size * view.PixelsPerPoint();
    if (!canvas.painter.IsVisible(Rect::Around(center, pixels * 2.0f))) return;

    SpriteStyle style{.tint = color.WithAlpha(color.a * view.MarkerOpacity(position))};
    if (heading) {
        // The vector stands left of the matrix, which gives its parts along the camera's right, up
        // and forward. A heading to the right of the screen gives atan2(-1, 0), a rotation of -90
        // degrees.
        const Vec3 ahead = heading->transform.Forward() * view.Axes();
        style.rotation = glm::degrees(std::atan2(-ahead.x, ahead.y));
    }
    canvas.painter.PushTransform(center, GetTransform().localScale.x * view.MarkerScale());
    canvas.painter.Image(sprite, Rect::Around({0, 0}, pixels), style);
    canvas.painter.Pop();
}

}  // namespace engine
