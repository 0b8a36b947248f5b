#pragma once

#include "engine/ui/widgets/Image.h"

namespace airline {

/// The picture on an airplane card. Drawing one for the first time at some size takes milliseconds, so those
/// that may wait take turns, one in each frame.
class CardPicture : public ui::Image {
public:
    bool mayWait = false;

    CardPicture();

    void Draw(engine::Painter& painter, const ui::Rect& rect, ui::Color inherited) override;
};

}  // namespace airline
