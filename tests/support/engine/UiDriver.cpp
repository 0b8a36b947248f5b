#include "support/engine/UiDriver.h"

#include "engine/platform/Input.h"
#include "engine/render/text/RichText.h"
#include "engine/scene/Engine.h"
#include "engine/ui/EventSystem.h"

namespace ui::driver {
namespace {

using engine::Input;
using engine::Use;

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

std::string Describe(Element& element) {
    std::string words;
    element.Owner().ForEach<Label>(
        [&](const Label& label) { words += words.size() < 60 ? Words(label) + " " : ""; });
    return fmt::format("\"{}\"", words);
}

bool Fits(const Rect& inner, const Rect& outer) {
    return outer.Grown(1).Intersection(inner) == inner;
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

void Hover(Element& element) {
    if (!element.IsRunning()) throw std::runtime_error(Describe(element) + " is hidden");
    if (auto* view = element.Owner().FindInParents<ScrollView>(); view && view != &element)
        view->Reveal(element);
    const Vec2 point = element.ScreenRect().Center();
    const std::vector<Element*> hits = Use<EventSystem>().Raycast(point);
    const auto related = [&](const Element& hit) {
        return hit.Owner().IsWithin(element.Owner()) || element.Owner().IsWithin(hit.Owner());
    };
    if (hits.empty() || !related(*hits.front())) throw std::runtime_error(Describe(element) + " is covered");
    MoveTo(point);
}

void Click(Element& element) {
    Hover(element);
    ClickAt(Use<Input>().MousePosition());
}

void Click(std::string_view text) {
    Label* label = Find(text);
    if (!label) throw std::runtime_error(fmt::format("nothing reads \"{}\"", text));
    Click(*label);
}

void Type(TextField& field, std::string text) {
    Click(field);
    Use<Input>().Set(engine::Key::Control, true);
    Press(engine::Key::A);
    Use<Input>().Set(engine::Key::Control, false);
    text.empty() ? Use<Input>().Tap(engine::Key::Backspace) : Use<Input>().Type(std::move(text));
    Settle();
}

Label* Find(std::string_view text) {
    Label* found = nullptr;
    ForEachLabel([&](Label& label) {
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

std::vector<std::string> Audit() {
    std::vector<std::string> faults;
    const auto report = [&](Element& element, std::string_view fault) {
        faults.push_back(fmt::format("{} {}", Describe(element), fault));
    };
    Use<EventSystem>().Walk([&](Element& element) {
        Element* parent = element.Parent();
        const Rect rect = element.CanvasRect();
        if (!parent || !rect.Grown(1).Overlaps(element.VisibleRect().Grown(1))) return;

        // Siblings in a row, column or grid cannot overlap unless something sticks out of its parent.
        if (!element.GetLayout().floats && !parent->clipsChildren && element.offset == Vec2(0) &&
            !Fits(rect, parent->CanvasRect())) {
            report(element, "sticks out of its parent");
        }
        if (!element.VisibleRect().IsEmpty() && !Fits(element.VisibleRect(), element.GetCanvas().Fit()))
            report(element, "is off the screen");

        auto* label = dynamic_cast<Label*>(&element);
        if (!label || label->Text().empty()) return;
        const engine::TextLayout& shaped = label->Shaped();
        if (shaped.IsTruncated() || shaped.Size().y > rect.Height() + 1) report(element, "is cut short");
        for (const std::string& missing : shaped.Missing()) report(element, "lacks " + missing);
    });
    return faults;
}

}  // namespace ui::driver
