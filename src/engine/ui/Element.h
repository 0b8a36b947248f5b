#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Theme.h"

namespace ui {

class Canvas;

/// A rectangle of the interface, and the base of all widgets; an object carries at most one. It is shown
/// while its object is active, over its earlier siblings. Layout is worked out only when something asks, so
/// what is hidden or scrolled out of sight costs nothing. Rectangles are in canvas units, y up.
class Element : public engine::Component {
public:
    engine::BoxStyle surface;
    bool castsShadow = false;
    bool clipsChildren = false;
    /// Of this element and all inside it. At 0 it takes no input either.
    float opacity = 1;
    /// Moves it from where the layout has put it.
    Vec2 offset{0};
    /// The colour of the texts and icons inside that have none of their own.
    std::optional<Color> ink;
    /// Lets the pointer through to what lies behind it and its children.
    bool ignoresPointer = false;
    /// While it is shown, the keyboard and the gamepad reach nothing that lies under it.
    bool isModal = false;

    /// Enter and exit reach every element around the one that is hit; the others, the innermost that listens.
    engine::Signal<> onEnter, onExit, onDown, onUp, onClick;
    /// Escape or the gamepad's back button, when this is the topmost modal element.
    engine::Signal<> onCancel;

    const Layout& GetLayout() const { return layout_; }
    Layout& EditLayout();

    bool IsShown() const { return Owner().IsActive(); }
    void Show(bool shown = true) { Owner().SetActive(shown); }
    void Hide() { Show(false); }
    bool IsHovered() const { return hovered_; }
    /// `opacity`, lessened while an Animator fades it.
    float Opacity() const { return opacity * presence_; }

    Element* Parent() const;
    /// The active ones, in drawing order.
    const std::vector<Element*>& Children();
    Canvas& GetCanvas() const;

    Vec2 Size();
    Rect CanvasRect();
    /// In screen pixels.
    Rect ScreenRect();
    /// What its ancestors and the screen leave for it to be seen in.
    virtual Rect ClipRect();
    Rect VisibleRect() { return CanvasRect().Intersection(ClipRect()); }
    /// The pointer's position in canvas units.
    Vec2 Pointer() const;

    /// Sets `offset` so that the bottom left corner lies at a point of the canvas.
    void MoveTo(Vec2 corner);

    virtual void Draw(engine::Painter& painter, const Rect& rect, Color inherited);

    /// Appends what lies under `point` and stops the pointer, topmost first.
    virtual void HitTest(Vec2 point, const Rect& rect, std::vector<Element*>& hits);

    /// Calls `visit` with this and everything shown inside it, in drawing order.
    virtual void Walk(const std::function<void(Element&)>& visit);

protected:
    friend class Animator;
    friend class EventSystem;
    friend class StandIn;
    friend void Lift(Element& element, engine::Object& layer);
    friend void PutBack(Element& element);

    /// For a widget to call when its content has changed size.
    void Invalidate();

    virtual float ContentWidth();
    virtual float ContentHeight(float width);
    virtual void ArrangeChildren(Vec2 size);
    virtual void Paint(engine::Painter& /*painter*/, const Rect& /*rect*/, Color /*ink*/) {}
    void DrawChildren(engine::Painter& painter, const Rect& rect, Color color);

    /// `rect` without the padding.
    Rect Inside(const Rect& rect) const;
    virtual Rect RectIn(const Rect& parentRect);
    /// Whether the canvas draws it, after all else, in its parent's stead.
    virtual bool IsAloft() const { return false; }

    /// Whether it stops the pointer.
    virtual bool IsSolid() const;
    /// In every frame that the pointer rests on it, and once more when it has left.
    virtual void OnHover(bool /*hovered*/) {}
    virtual bool TakesPresses() const { return !onClick.IsEmpty() || !onDown.IsEmpty(); }
    virtual void OnPress(bool down) { (down ? onDown : onUp).Emit(); }
    virtual void OnClick() { onClick.Emit(); }
    /// Each gives whether the element has taken the event; if not, its parent is asked.
    virtual bool OnDrag(Vec2 /*start*/, Vec2 /*step*/) { return false; }
    virtual bool OnWheel(float /*steps*/) { return false; }

    float NaturalWidth();
    float HeightFor(float width);
    /// `corner` counts from the parent's top left corner, downwards.
    static void Place(Element& child, Vec2 corner, Vec2 size);
    void SetSize(Vec2 size);

    void OnChildrenChanged() override;
    static float MeasureHeight(Element& child, float width) { return child.HeightFor(width); }

private:
    std::vector<float> RowWidths(float width);
    float WidthIn(float room, Align align);
    int GridColumns(float width) const;
    void ArrangeRow(Vec2 corner, Vec2 room);
    void ArrangeColumn(Vec2 corner, Vec2 room);
    float ArrangeGrid(Vec2 corner, float width);
    void ArrangeStacked(Element& child, Vec2 corner, Vec2 room);
    const std::vector<Element*>& FlowChildren();
    void EnsureArranged();

    Layout layout_;
    std::vector<Element*> children_;
    std::vector<Element*> flowChildren_;
    Vec2 corner_{0};
    Vec2 size_{0};
    std::optional<float> naturalWidth_;
    std::optional<Vec2> measured_;
    engine::Handle<Element> standIn_;
    float presence_ = 1;
    bool lifted_ = false;
    bool childrenKnown_ = false;
    bool arranged_ = false;
    bool hovered_ = false;
};

}  // namespace ui
