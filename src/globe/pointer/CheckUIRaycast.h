#pragma once

#include <array>
#include <vector>

#include "engine/ui/widgets/Button.h"

namespace airline {

class CodeAirportShow;
class MoveToCursor;

/// Marks a row of a panel for the software cursor, which plays the pointer's part through the row's element.
class CursorTarget : public engine::Component {
public:
    enum class Kind { PassengerRow, ProblemRow, ChartButton };

    explicit CursorTarget(Kind rowKind) : kind(rowKind) {}

    const Kind kind;
};

/// Tells whether the pointer is over the interface, so that clicks on a panel do not reach the globe. It also
/// keeps a software cursor, an arrow or a hand drawn on the canvas, for play without a pointer.
class CheckUIRaycast : public engine::Component {
public:
    /// The tag of an object that lets clicks through to the globe.
    static constexpr auto kIgnoreTag = "IgnoreRayUI";

    static inline engine::Handle<CheckUIRaycast> instance;

    /// How many elements the last test found.
    int count = 0;
    /// Set by rows of the interface while they show the hand themselves.
    bool resetCursor = false;

    /// The software cursor, hidden until something shows it, and its arrow and hand.
    engine::Handle<ui::Element> rect;
    std::array<engine::Handle<ui::Element>, 2> cursourPointer;
    float posX = 0;
    float posY = 0;

    /// What the last dispatch found under the software cursor, and what covered it.
    engine::Handle<ui::Selectable> selectable;
    engine::Handle<ui::Element> event1;
    engine::Handle<CodeAirportShow> event2;
    engine::Handle<MoveToCursor> event3;
    engine::Handle<ui::Element> event4;
    engine::Handle<ui::Element> event5;
    engine::Handle<ui::Element> objBlock;

    /// Adds the component to `screen`, and its cursor as the topmost element of `canvas`.
    static CheckUIRaycast& AddTo(engine::Object& screen, engine::Object& canvas);

    bool isRaycastToUI();
    /// The same test, asked of the screen's instance; false while there is none.
    static bool IsPointerOnInterface();

    void SetCursorPointer(bool value) const;
    /// In screen pixels.
    void SetCursorPosition(engine::Vec2 position);
    void SetCursorPosition(const engine::Transform& /*transform*/) {}
    engine::Vec2 MousePosition() const { return position_; }

    /// Hovers and clicks whatever lies under the software cursor.
    void MouseRaycast();

protected:
    void Awake() override { instance = this; }
    void Start() override;

private:
    void LeaveTargets();
    void FindTargets(ui::Element& hit);
    void FindBlocker(ui::Element& top);
    void ChooseCursor() const;
    void EnterTargets();

    engine::Vec2 position_{0};
};

}  // namespace airline
