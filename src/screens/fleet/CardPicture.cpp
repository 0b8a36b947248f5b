#include "screens/fleet/CardPicture.h"

#include <unordered_map>

#include "engine/scene/System.h"
#include "engine/scene/Time.h"

namespace airline {
namespace {

struct Turns : engine::System {
    /// The width at which each picture was drawn last.
    std::unordered_map<engine::Sprite, int> widths;
    std::int64_t lastFrame = -1;

    bool Admit(engine::Sprite sprite, int width) {
        int& drawn = widths[sprite];
        const std::int64_t frame = engine::Time::FrameCount();
        if (drawn != width && std::exchange(lastFrame, frame) != frame) drawn = width;
        return drawn == width;
    }
};

}  // namespace

CardPicture::CardPicture() {
    style = {.radius = ui::kControlRadius - 1, .fit = engine::SpriteStyle::Fit::Cover};
    // Made now, because drawing goes on without the world lock.
    engine::Use<Turns>();
}

void CardPicture::Draw(engine::Painter& painter, const ui::Rect& rect, ui::Color inherited) {
    if (!painter.IsVisible(rect)) return;
    if (mayWait && !engine::Use<Turns>().Admit(sprite, static_cast<int>(std::lround(rect.Width())))) {
        return painter.Fill(rect, ui::color::kControl, style.radius);
    }
    Image::Draw(painter, rect, inherited);
}

}  // namespace airline
