#include "support/engine/UiDriver.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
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

bool IsClipped(Element& element) {
    return element.ClipRect() != element.GetCanvas().Fit();
}

bool IsScrolledAway(Element& element) {
    return IsClipped(element) && !element.CanvasRect().Grown(1).Overlaps(element.ClipRect());
}

// Siblings in a row, column or grid cannot overlap unless something sticks out of its parent.
std::vector<std::string> PlacementFaults(Element& element) {
    std::vector<std::string> faults;
    const Rect rect = element.CanvasRect();
    const bool placedFreely =
        element.GetLayout().floats || element.offset != Vec2(0) || dynamic_cast<Flyout*>(&element);
    if (!placedFreely && !element.Parent()->clipsChildren && !Fits(rect, element.Parent()->CanvasRect())) {
        faults.emplace_back("sticks out of its parent");
    }
    if (!IsClipped(element) && !rect.IsEmpty() && !Fits(rect, element.GetCanvas().Fit()))
        faults.emplace_back("is off the screen");
    return faults;
}

std::vector<std::string> ContentFaults(Element& element) {
    const auto* image = dynamic_cast<Image*>(&element);
    if (image && image->sprite && !image->sprite.Exists())
        return {"lacks the picture " + image->sprite.Name()};

    std::vector<std::string> faults;
    auto* label = dynamic_cast<Label*>(&element);
    if (!label || label->Text().empty()) return faults;
    for (const Label::Piece& piece : label->Pieces()) {
        if (piece.text->IsTruncated() || piece.text->Size().y > label->Size().y + 1)
            faults.emplace_back("is cut short");
        for (const std::string& missing : piece.text->Missing()) faults.push_back("lacks " + missing);
    }
    return faults;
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

void Press(engine::Key modifier, engine::Key key) {
    Use<Input>().Set(modifier, true);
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
    const Vec2 point = element.ScreenRect().Center();
    if (!Use<EventSystem>().Reaches(element, point))
        throw std::runtime_error(Describe(element) + " is covered");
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

void ClickLink(Label& label, std::string_view id) {
    Hover(label);
    for (const Label::Piece& piece : label.Pieces()) {
        const std::optional<Rect> link = piece.text->LinkRect(id);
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
    Use<EventSystem>().Walk([&](Element& element) {
        if (!element.Parent() || IsScrolledAway(element)) return;
        for (const auto& found : {PlacementFaults(element), ContentFaults(element)}) {
            for (const std::string& fault : found) faults.push_back(Describe(element) + " " + fault);
        }
    });
    return faults;
}

std::vector<std::string> AuditAllScreens() {
    auto& screen = Use<engine::Screen>();
    const glm::ivec2 before(screen.Width(), screen.Height());
    std::vector<std::string> faults;
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), {1920, 1080}, {2400, 1080}, {2048, 1536}}) {
        screen.SetSize(size.x, size.y);
        for (const std::string& fault : Audit())
            faults.push_back(fmt::format("{}x{}: {}", size.x, size.y, fault));
    }
    screen.SetSize(before.x, before.y);
    return faults;
}

}  // namespace ui::driver
