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
        painter.Arc(rect.Center(), radius - kRingWidth / 2, kRingWidth, start, sweep, stroke);
    };
    switch (kind) {
        case Kind::Picture: {
            engine::SpriteStyle tinted = style;
            if (sprite.GetKind() == engine::Sprite::Kind::Icon) tinted.tint = color;
            if (sprite) painter.Image(sprite, rect, tinted);
            break;
        }
        case Kind::Bar:
            painter.Fill(rect, track, radius);
            if (fillAmount_ == 0) break;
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
            arc(static_cast<float>(std::fmod(engine::Time::Real(), 1.0)) * kFullTurn, kFullTurn / 3, color);
            break;
    }
}

void Mirror::Draw(engine::Painter& painter, const Rect& /*rect*/, Color inherited) {
    constexpr float kMargin = 5;
    if (!HasSource()) return;
    const Rect halo = source->VisibleRect().Grown(kMargin);
    painter.Box(halo, {color::kPanel, kPanelRadius, color::kAccent, 2});
    painter.PushClip(halo);
    source->Draw(painter, source->CanvasRect(), inherited);
    painter.Pop();
}

void Mirror::HitTest(Vec2 point, const Rect& /*rect*/, std::vector<Element*>& hits) {
    if (!ignoresPointer && HasSource()) source->HitTest(point, source->CanvasRect(), hits);
}

void Mirror::Walk(const std::function<void(Element&)>& visit) {
    if (!ignoresPointer && HasSource()) source->Walk(visit);
}

}  // namespace ui
