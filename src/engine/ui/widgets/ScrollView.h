#pragma once

#include "engine/ui/Element.h"

namespace ui {

/// Shows a part of its first child, moved by the wheel, by dragging, or by the bar at its right.
class ScrollView : public Element {
public:
    ScrollView() { clipsChildren = true; }

    /// How far the content is scrolled down.
    float Position() const { return position_; }
    void ScrollTo(float position);
    void Reveal(Element& inside);

    void Draw(engine::Painter& painter, const Rect& rect, Color inherited) override;

private:
    void Update() override;
    float ContentHeight(float width) override;
    void ArrangeChildren(Vec2 size) override;
    bool OnDrag(Vec2 start, Vec2 step) override;
    bool OnWheel(float steps) override;
    void MoveContent(float position);
    float ThumbLength() const;

    float position_ = 0;
    /// In units a second: what a finger has left it with.
    float speed_ = 0;
    float viewHeight_ = 0;
    float contentHeight_ = 0;
};

}  // namespace ui
