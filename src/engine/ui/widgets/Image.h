#pragma once

#include "engine/ui/Element.h"

namespace ui {

/// A picture or an icon, or a gauge that is filled to `fillAmount`. Icons and gauges take the element's ink.
class Image : public Element {
public:
    enum class Kind { Picture, Bar, Ring, Spinner };

    Kind kind = Kind::Picture;
    engine::Sprite sprite;
    engine::SpriteStyle style{.fit = engine::SpriteStyle::Fit::Contain};
    /// Of a bar or a ring.
    Color track = color::kTrack;

    float FillAmount() const { return fillAmount_; }
    /// Held between 0 and 1; what is no number counts as 0.
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0; }

private:
    void Paint(engine::Painter& painter, const Rect& rect, Color color) override;

    float fillAmount_ = 0;
};

}  // namespace ui
