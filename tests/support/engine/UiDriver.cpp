/*
 * Feeds mouse, key, touch and wheel input to the running engine and steps frames until the input
 * queue is empty, so an action has been processed when its function returns. Actions on an element
 * go through Hover, which throws unless the pointer can reach it. Lookups by text walk the event
 * system's elements and compare the words without markup.
 */
#include "support/engine/UiDriver.h"

#include "engine/platform/Input.h"
#include "engine/render/text/RichText.h"
#include "engine/scene/Engine.h"
#include "engine/ui/EventSystem.h"

namespace ui::driver {
namespace {

using engine::Input;
using engine::Use;

// Runs one frame even when nothing is queued, and goes on while events are left.
void Settle() {
    do {
        engine::Engine::Current().Step();
    } while (Use<Input>().HasQueuedEvents());
}

std::string Words(const Label& label) {
    return engine::StripMarkup(label.Text());
}

void ForEachLabel(const std::function<void(Label&)>& visit) {
    Use<EventSystem>().Walk([&](Element& element) {
        if (auto* label = dynamic_cast<Label*>(&element)) visit(*label);
    });
}

}  // namespace

void MoveTo(Vec2 screenPosition) {
    Use<Input>().MoveMouse(screenPosition);
    Settle();
}

void ClickAt(Vec2 screenPosition) {
    MoveTo(screenPosition);
    Use<Input>().Tap(engine::MouseButton::Left);
    Settle();
}

void Drag(Vec2 from, Vec2 to, engine::MouseButton button) {
    // Steps 1 to 4 put the pointer at 0.25, 0.5, 0.75 and 1 of the way; the clamp keeps steps 5 to
    // 7 at the end point.
    constexpr int kSteps = 4;
    MoveTo(from);
    Use<Input>().Set(button, true);
    Settle();
    // It rests at the end for a moment, as a hand does.
    for (int step = 1; step <= kSteps + 3; ++step)
        MoveTo(glm::mix(from, to, std::min(static_cast<float>(step) / kSteps, 1.0f)));
    Use<Input>().Set(button, false);
    Settle();
}

void Press(engine::Key key) {
    Use<Input>().Tap(key);
    Settle();
}

void Press(engine::Key modifier, engine::Key key) {
    Use<Input>().Set(modifier, true);
    // This settles before the modifier is let go, so the key is handled while the modifier is
    // still down.
    Press(key);
    Use<Input>().Set(modifier, false);
    Settle();
}

void Press(engine::PadButton button) {
    Use<Input>().Tap(button);
    Settle();
}

void TapAt(Vec2 screenPosition) {
    for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
        Use<Input>().Post(engine::input::TouchChanged{0, phase, screenPosition});
    }
    Settle();
}

void Hover(Element& element) {
    if (!element.IsRunning()) throw std::runtime_error(Describe(element) + " is hidden");
    if (auto* view = element.Owner().FindInParents<ScrollView>(); view && view != &element)
        view->Reveal(element);
    // Read after Reveal, because scrolling moves the element on the screen.
    const Vec2 point = element.ScreenRect().Center();
    if (!Use<EventSystem>().Reaches(element, point))
        throw std::runtime_error(Describe(element) + " is covered");
    MoveTo(point);
}

void Click(Element& element) {
    Hover(element);
    // Hover has left the pointer on the element's centre, so its position is where to click.
    ClickAt(Use<Input>().MousePosition());
}

void Click(std::string_view text) {
    Label* label = Find(text);
    if (!label) throw std::runtime_error(fmt::format("nothing reads \"{}\"", text));
    Click(*label);
}

void ClickLink(Label& label, std::string_view id) {
    Hover(label);
    for (const Label::Piece& piece : label.Pieces()) {
        const std::optional<Rect> link = piece.text->LinkRect(id);
        // The link's rectangle is relative to its piece and in canvas units. With an origin of
        // (10, 20), a link centre of (30, 5) and a scale of 2, the click lands on (80, 50).
        if (link) return ClickAt((piece.origin + link->Center()) * label.GetCanvas().Scale());
    }
    throw std::runtime_error(fmt::format("{} has no link \"{}\"", Describe(label), id));
}

void Wheel(Element& over, float steps) {
    Hover(over);
    Use<Input>().Scroll(steps);
    Settle();
}

void Type(TextField& field, std::string text) {
    Click(field);
    Press(engine::Key::Control, engine::Key::A);
    // The old text is selected by now, so typing replaces it. An empty text would type nothing and
    // leave it there, hence Backspace.
    text.empty() ? Use<Input>().Tap(engine::Key::Backspace) : Use<Input>().Type(std::move(text));
    Settle();
}

Label* Find(std::string_view text) {
    Label* found = nullptr;
    ForEachLabel([&](Label& label) {
        // The walk does not stop at a match, so the last one, drawn on top, wins.
        if (Words(label) == text) found = &label;
    });
    return found;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    ForEachLabel([&](const Label& label) { texts.push_back(Words(label)); });
    return texts;
}

bool Shows(std::string_view part) {
    const std::vector<std::string> texts = Texts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const auto& text) { return text.find(part) != std::string::npos; });
}

}  // namespace ui::driver
