#pragma once

#include <string>
#include <vector>

#include "engine/platform/InputEvent.h"
#include "engine/ui/Ui.h"

/// Plays the running engine's interface as a person would, through the real input and event system. Each
/// action runs the frames that it needs. Texts are compared without their markup.
namespace ui::driver {

void MoveTo(Vec2 screenPosition);
void ClickAt(Vec2 screenPosition);
void Drag(Vec2 from, Vec2 to, engine::MouseButton button = engine::MouseButton::Left);
/// With a finger.
void TapAt(Vec2 screenPosition);
void Press(engine::Key key);
void Press(engine::Key modifier, engine::Key key);
void Press(engine::PadButton button);

/// Scrolls it into view and moves the pointer there. Throws when it is hidden, or something covers it.
void Hover(Element& element);
void Click(Element& element);
/// Clicks the topmost label with exactly this text.
void Click(std::string_view text);
void ClickLink(Label& label, std::string_view id);
void Wheel(Element& over, float steps);
/// Replaces the field's text.
void Type(TextField& field, std::string text);

/// The topmost shown label with exactly this text, or null.
Label* Find(std::string_view text);
/// The texts of all shown labels, in drawing order.
std::vector<std::string> Texts();
/// Whether any of them contains `part`.
bool Shows(std::string_view part);

/// What is wrong with the layout on screen: text that is cut short or lacks a glyph, a missing picture,
/// anything that sticks out of its parent or off the screen, and text that is drawn over other text or over a
/// control that it does not belong to. A panel, a modal box or a flyout may hide what lies under it.
std::vector<std::string> Audit();
/// The same on each screen size that the game has to fit. It runs no frame, and puts the size back. Given a
/// name, it saves a screenshot of each size as "<name>-<width>x<height>".
std::vector<std::string> AuditAllScreens(std::string_view screenshotName = {});

/// How a fault names an element: by the words inside it.
std::string Describe(Element& element);

}  // namespace ui::driver
