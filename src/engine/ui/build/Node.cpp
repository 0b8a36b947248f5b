/*
 * Describes an interface as a tree of nodes and builds elements from it. The chained calls just
 * store layout values, children or steps; elements are created when Build or BuildOn runs, and as
 * both are const, one tree can be built again.
 */
#include "engine/ui/build/Node.h"

namespace ui {

Node::Node(Maker make, Flow flow, std::vector<Node> children) : make_(make), children_(std::move(children)) {
    layout_.flow = flow;
    if (flow == Flow::Row) layout_.align = Align::Center;
}

Element& Node::Build(engine::Object& parent) const {
    return engine::Build(parent, {}, [this](engine::Object& object) { BuildOn(object); }).Get<Element>();
}

Element& Node::BuildOn(engine::Object& object) const {
    Element& element = make_(object);
    element.EditLayout() = layout_;
    for (const Node& child : children_) child.BuildOn(object.AddChild());
    // Steps run after the children exist and in the order they were added, so a later step
    // overrides an earlier one.
    for (const auto& step : steps_) step(element);
    return element;
}

Node& Node::Add(Node child) {
    children_.push_back(std::move(child));
    return *this;
}

Node& Node::Then(std::function<void(Element&)> step) {
    steps_.push_back(std::move(step));
    return *this;
}

Node& Node::Floating(Align x, Align y, Vec2 offset) {
    layout_.floats = true;
    return At(x, y).Then([offset](Element& element) { element.offset = offset; });
}

Node& Node::Surface(const engine::BoxStyle& style) {
    return Then([style](Element& element) { element.surface = style; });
}

Node& Node::Ink(Color ink) {
    return Then([ink](Element& element) { element.ink = ink; });
}

Node& Node::Hidden() {
    return Then(&Element::Hide);
}

Node& Node::IgnoresPointer() {
    return Then([](Element& element) { element.ignoresPointer = true; });
}

// An empty handler is not connected, because calling an empty std::function throws.
Node& Node::OnClick(std::function<void()> handler) {
    if (!handler) return *this;
    return Then([handler = std::move(handler)](Element& element) { element.onClick.Connect(handler); });
}

// Replaces the whole style, so Aligned and Wrapped, which edit the label's current one, have to be
// chained after it.
Node& Node::Font(const engine::TextStyle& style) {
    return With<Label>([style](Label& label) { label.SetStyle(style); });
}

Node& Node::Aligned(engine::TextAlign align) {
    return With<Label>([align](Label& label) {
        engine::TextStyle style = label.Style();
        style.align = align;
        label.SetStyle(style);
    });
}

// Keeps a reference, so the handle must still exist whenever the node is built. After two builds
// it refers to the later object.
Node& Node::Bind(engine::Handle<engine::Object>& handle) {
    return Then([&handle](Element& element) { handle = element.Owner(); });
}

Node& Node::Showing(Label::Form form) {
    return With<Label>([form](Label& label) { label.SetForm(form); });
}

Node& Node::Wrapped(int maxLines) {
    return With<Label>([maxLines](Label& label) {
        engine::TextStyle style = label.Style();
        style.wrap = true;
        style.maxLines = maxLines;
        label.SetStyle(style);
    });
}

}  // namespace ui
