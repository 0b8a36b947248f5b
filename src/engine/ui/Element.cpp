/*
 * Finds elements' rectangles, draws them and finds what lies under a point. Rectangles come from
 * the root down: an element asks for its parent's, has the parent arrange its children, and then
 * places itself inside. Child lists, measurements and arrangements are cached, and Invalidate
 * drops the last two from a changed element upwards. Drawing and hit testing go through the
 * children in opposite orders, so what is drawn last is hit first.
 */
#include "engine/ui/Element.h"

#include <ranges>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"

namespace ui {
namespace {

/// How far a focus ring, a shadow or a corner mark may reach beyond its element.
constexpr float kOverhang = 32;

}  // namespace

Layout& Element::EditLayout() {
    // The caches are dropped before the caller writes, so the layout must be changed before
    // anything measures again. The parent's list goes too, since `floats` decides who is in its
    // flow.
    Invalidate();
    if (Parent()) Parent()->childrenKnown_ = false;
    return layout_;
}

void Element::Invalidate() {
    // A hidden element is cleared itself, but its ancestors are not, as it takes no part in their
    // layout.
    for (Element* element = this; element; element = element->IsShown() ? element->Parent() : nullptr) {
        element->naturalWidth_.reset();
        element->measured_.reset();
        element->arranged_ = false;
        if (element->standIn_) element->standIn_->Invalidate();
    }
}

void Element::OnChildrenChanged() {
    childrenKnown_ = false;
    Invalidate();
}

Element* Element::Parent() const {
    return Owner().Parent() ? Owner().Parent()->Find<Element>() : nullptr;
}

const std::vector<Element*>& Element::Children() {
    if (std::exchange(childrenKnown_, true)) return children_;
    children_.clear();
    flowChildren_.clear();
    for (const auto& object : Owner().Children()) {
        auto* child = object->IsActive() ? object->Find<Element>() : nullptr;
        // Children that are aloft are in neither list; floating and lifted ones are listed but
        // take no room in the flow.
        if (!child || child->IsAloft()) continue;
        children_.push_back(child);
        if (!child->layout_.floats && !child->lifted_) flowChildren_.push_back(child);
    }
    return children_;
}

const std::vector<Element*>& Element::FlowChildren() {
    Children();
    return flowChildren_;
}

Canvas& Element::GetCanvas() const {
    auto* canvas = Owner().FindInParents<Canvas>();
    if (!canvas) throw std::logic_error("the element \"" + Owner().name + "\" is on no canvas");
    return *canvas;
}

Vec2 Element::Size() {
    return CanvasRect().Size();
}

Rect Element::Inside(const Rect& rect) const {
    const Insets& padding = layout_.padding;
    return {rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
}

Rect Element::RectIn(const Rect& parentRect) {
    if (standIn_) {
        const Rect place = standIn_->ScreenRect();
        const float scale = GetCanvas().Scale();
        SetSize(place.Size() / scale);
        return {place.min / scale, place.max / scale};
    }
    // `corner_` counts down from the top while rectangles have y up. In a parent from (0, 0) to
    // (200, 100), a corner of (10, 20) and a size of (50, 30) give (10, 50) to (60, 80).
    return Rect::FromSize(Vec2(parentRect.min.x + corner_.x, parentRect.max.y - corner_.y - size_.y) + offset,
                          size_);
}

Rect Element::CanvasRect() {
    Element* parent = Parent();
    if (!parent) return GetCanvas().Fit();
    // Comes before the arranging, because finding this rectangle may resize the parent and so undo
    // its arrangement.
    const Rect parentRect = parent->CanvasRect();
    parent->EnsureArranged();
    return RectIn(parentRect);
}

Rect Element::ScreenRect() {
    const Rect rect = CanvasRect();
    const float scale = GetCanvas().Scale();
    return {rect.min * scale, rect.max * scale};
}

Rect Element::ClipRect() {
    Element* parent = Parent();
    if (!parent) return CanvasRect();
    return parent->clipsChildren ? parent->VisibleRect() : parent->ClipRect();
}

Vec2 Element::Pointer() const {
    return engine::Use<engine::Input>().MousePosition() / GetCanvas().Scale();
}

void Element::MoveTo(Vec2 corner) {
    // Adds the difference, because the rectangle already includes the old offset.
    offset += corner - CanvasRect().min;
}

void Element::Draw(engine::Painter& painter, const Rect& rect, Color inherited) {
    if (opacity <= 0 || !painter.IsVisible(rect.Grown(kOverhang))) return;
    painter.PushOpacity(Opacity());
    if (castsShadow) painter.Shadow(rect, surface.radius, kPanelShadow);
    if (surface.fill.a > 0 || surface.borderWidth > 0) painter.Box(rect, surface);
    if (IsEnabled()) Paint(painter, rect, ink.value_or(inherited));
    DrawChildren(painter, rect, ink.value_or(inherited));
    painter.Pop();
}

void Element::DrawChildren(engine::Painter& painter, const Rect& rect, Color color) {
    // RectIn below reads the corners and sizes that arranging sets.
    EnsureArranged();
    if (clipsChildren) painter.PushClip(rect);
    for (Element* child : Children()) child->Draw(painter, child->RectIn(rect), color);
    if (clipsChildren) painter.Pop();
}

void Element::HitTest(Vec2 point, const Rect& rect, std::vector<Element*>& hits) {
    // An element that clips is not grown, because nothing inside it shows beyond its edge.
    if (ignoresPointer || opacity <= 0 || !rect.Grown(clipsChildren ? 0 : kOverhang).Contains(point)) return;
    EnsureArranged();
    for (Element* child : std::views::reverse(Children())) child->HitTest(point, child->RectIn(rect), hits);
    if (IsSolid() && rect.Contains(point)) hits.push_back(this);
}

bool Element::IsSolid() const {
    return surface.fill.a > 0 || clipsChildren || isModal || TakesPresses() || !onEnter.IsEmpty();
}

void Element::Walk(const std::function<void(Element&)>& visit) {
    if (opacity <= 0) return;
    visit(*this);
    for (Element* child : Children()) child->Walk(visit);
}

}  // namespace ui
