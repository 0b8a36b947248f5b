#pragma once

#include "engine/ui/Element.h"

namespace ui {

/// The root of a tree of elements. It covers the screen and scales with it.
class Canvas : public Element {
public:
    static constexpr Vec2 kReferenceSize{1280, 720};

    /// Higher orders are drawn over lower ones.
    int sortOrder = 0;
    /// 0 scales with the screen's width and 1 with its height. Without it the canvas is never smaller than
    /// the reference size, so a layout that fits there fits every screen.
    std::optional<float> matchWidthOrHeight;

    /// Screen pixels to one unit.
    float Scale() const;
    /// Follows the screen's size, and gives the canvas's rectangle.
    Rect Fit();

    void Draw(engine::Painter& painter, const Rect& rect, Color inherited) override;
    void HitTest(Vec2 point, const Rect& rect, std::vector<Element*>& hits) override;
    void Walk(const std::function<void(Element&)>& visit) override;

private:
    friend class Flyout;

    void Awake() override;

    /// Those that are open, the topmost last.
    std::vector<Element*> flyouts_;
    int textGeneration_ = 0;
};

}  // namespace ui
