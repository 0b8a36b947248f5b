/*
 * Describes elements as values, to be made later. Chained calls either write straight into
 * `layout_`, where a later call replaces an earlier one, or store a closure in `steps_` for work
 * that needs the finished element. Building reads the maker, the layout, the steps and the
 * children, and leaves the description unchanged.
 */
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/widgets/Label.h"

namespace ui {

/// The description of an element and its children, from which panels are written as they look:
///
///     Card({Caption(text::kBalance), Text().Font(font::kFigure).Bind(panel.balance)}).Grow().Build(parent);
class Node {
public:
    using Maker = Element& (*)(engine::Object&);

    template <class T>
    static Node Of(Flow flow = Flow::Stack, std::vector<Node> children = {}) {
        // The lambda captures nothing, so that it converts to the plain pointer `Maker`; what
        // differs between elements of one type has to go into a step.
        return {[](engine::Object& object) -> Element& { return object.Add<T>(); }, flow,
                std::move(children)};
    }

    Element& Build(engine::Object& parent) const;
    /// Makes `object` itself the element, as a template's builder needs.
    Element& BuildOn(engine::Object& object) const;

    Node& Add(Node child);

    Node& Pad(float all) { return Pad(all, all); }
    // Pad(10, 8) gives the insets {10, 8, 10, 8}.
    Node& Pad(float horizontal, float vertical) { return Pad({horizontal, vertical, horizontal, vertical}); }
    Node& Pad(Insets padding) { return Set(layout_.padding, padding); }
    Node& Gap(float gap) { return Set(layout_.gap, gap); }
    Node& Justify(Align justify) { return Set(layout_.justify, justify); }
    Node& Items(Align align) { return Set(layout_.align, align); }
    Node& Flowing(Flow flow) { return Set(layout_.flow, flow); }
    Node& Cells(float width) { return Set(layout_.cellWidth, width); }

    Node& Width(float width) { return Set(layout_.width, width); }
    Node& Height(float height) { return Set(layout_.height, height); }
    Node& Size(float width, float height) { return Width(width).Height(height); }
    Node& MinWidth(float width) { return Set(layout_.minSize.x, width); }
    Node& MinHeight(float height) { return Set(layout_.minSize.y, height); }
    Node& MaxWidth(float width) { return Set(layout_.maxSize.x, width); }
    Node& MaxHeight(float height) { return Set(layout_.maxSize.y, height); }
    Node& Grow(float share = 1) { return Set(layout_.grow, share); }
    Node& At(Align x, Align y) { return Set(layout_.alignX, x).Set(layout_.alignY, y); }
    Node& Floating(Align x, Align y, Vec2 offset = {});

    Node& Surface(const engine::BoxStyle& style);
    Node& Ink(Color ink);
    Node& Hidden();
    Node& IgnoresPointer();
    Node& OnClick(std::function<void()> handler);

    // For labels.
    Node& Font(const engine::TextStyle& style);
    Node& Aligned(engine::TextAlign align);
    Node& Centered() { return Aligned(engine::TextAlign::Center); }
    Node& Wrapped(int maxLines = 0);
    Node& Showing(Label::Form form);

    /// Runs `step` on the element once it and its children have been made.
    template <class T = Element, class Step>
    Node& With(Step step) {
        // The cast throws std::bad_cast when the element is not a T. The closure calls `step` as
        // const, and std::function needs it to be copyable.
        return Then([step = std::move(step)](Element& element) { step(dynamic_cast<T&>(element)); });
    }

    template <class T>
    Node& Bind(engine::Handle<T>& handle) {
        // The handle is captured by reference and written only when the step runs: until then it
        // keeps its old value, and it must not be moved or destroyed.
        return With<T>([&handle](T& element) { handle = element; });
    }

    Node& Bind(engine::Handle<engine::Object>& handle);

    /// Binds a new last entry of `handles`.
    template <class T>
    Node& Append(std::vector<engine::Handle<T>>& handles) {
        // It is the vector that is referenced, not an entry, so the vector may grow between
        // builds.
        return With<T>([&handles](T& element) { handles.emplace_back(element); });
    }

    /// Puts a component on the element's object, and hands it to `setUp`.
    template <class T>
    Node& Attach(std::function<void(T&)> setUp = {}) {
        return Then([setUp = std::move(setUp)](Element& element) {
            T& component = element.Owner().Add<T>();
            // Calling an empty std::function would throw, and `setUp` is empty by default.
            if (setUp) setUp(component);
        });
    }

private:
    Node(Maker make, Flow flow, std::vector<Node> children);
    Node& Then(std::function<void(Element&)> step);

    // Returns the node itself, so that setters can be chained: At() writes alignX and then alignY
    // this way.
    Node& Set(auto& field, auto value) {
        field = value;
        return *this;
    }

    Maker make_;
    Layout layout_;
    std::vector<std::function<void(Element&)>> steps_;
    std::vector<Node> children_;
};

using Nodes = std::vector<Node>;

}  // namespace ui
