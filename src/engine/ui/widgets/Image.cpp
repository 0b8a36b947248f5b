/*
 * Paints a sprite, or a gauge drawn as a track with the element's ink over it, into the element's
 * rectangle.
 */
#include "engine/ui/widgets/Image.h"

#include "engine/scene/Time.h"

namespace ui {
namespace {

constexpr float kRingWidth = 2.5f;
constexpr float kFullTurn = 360;

}  // namespace

void Image::Paint(engine::Painter& painter, const Rect& rect, Color color) {
    const float radius = std::min(rect.Width(), rect.Height()) / 2;
    const auto arc = [&](float start, float sweep, Color stroke) {
        // Half the stroke is taken off the radius, so that its outer edge stays within the
        // rectangle.
        painter.Arc(rect.Center(), radius - kRingWidth / 2, kRingWidth, start, sweep, stroke);
    };
    switch (kind) {
        case Kind::Picture: {
            // A copy is tinted, so that `style` keeps its own value.
            engine::SpriteStyle tinted = style;
            if (sprite.GetKind() == engine::Sprite::Kind::Icon) tinted.tint = color;
            if (sprite) painter.Image(sprite, rect, tinted);
            break;
        }
        case Kind::Bar:
            painter.Fill(rect, track, radius);
            if (fillAmount_ == 0) break;
            // At least as wide as it is high, to keep its round ends: a 200 by 8 bar at 0.01 is
            // filled 8 wide, not 2.
            painter.Fill(Rect::FromSize(rect.min,
                                        {std::max(rect.Width() * fillAmount_, rect.Height()), rect.Height()}),
                         color, radius);
            break;
        case Kind::Ring:
            arc(0, kFullTurn, track);
            if (fillAmount_ > 0) arc(0, kFullTurn * fillAmount_, color);
            break;
        case Kind::Spinner:
            arc(0, kFullTurn, track);
            // One turn a second: at 12.25 seconds the arc starts at 90 degrees.
            arc(static_cast<float>(std::fmod(engine::Time::Real(), 1.0)) * kFullTurn, kFullTurn / 3, color);
            break;
    }
}

}  // namespace ui
