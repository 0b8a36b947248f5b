#pragma once

#include "engine/ui/Element.h"

// Two ways to bring an element out from under an overlay, at its own place and size.
namespace ui {

/// Shows another element at that element's own place, over whatever covers it there, and passes the pointer
/// and the focus on to it.
class Mirror : public Element {
public:
    engine::Handle<Element> source;

    bool HasSource() const { return source && source->IsRunning(); }

    void Draw(engine::Painter& painter, const Rect& rect, Color inherited) override;
    void HitTest(Vec2 point, const Rect& rect, std::vector<Element*>& hits) override;
    void Walk(const std::function<void(Element&)>& visit) override;
};

/// Keeps the place of a lifted element in the layout that it came from.
class StandIn : public Element {
public:
    engine::Handle<Element> lifted;

private:
    float ContentWidth() override;
    float ContentHeight(float width) override;
};

/// Makes `element` a child of `layer`. It stays where it is on the screen, and nothing around it moves.
void Lift(Element& element, engine::Object& layer);

/// Undoes Lift. An element whose place has been destroyed meanwhile is destroyed as well.
void PutBack(Element& element);

}  // namespace ui
