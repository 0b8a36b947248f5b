/*
 * Plays the game through random input events, and checks that each airplane is where the company's
 * books say. Act is the one entry point for play: it has Choose pick a deed, the deed queues its
 * events in plan_, and Act then steps the engine, handing over one event before each frame until
 * the queue is empty. Every choice is drawn from the player's own dice, so the order of the rolls
 * is part of what a seed repeats. The world lock is held while the game is read or an event is
 * posted, and let go before the engine steps. MisplacedAirplanes stands apart from the player and
 * can be called between deeds.
 */
#include "game/RandomPlayer.h"

#include "app/menu/Menu.h"
#include "engine/math/Checked.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/threads/WorldLock.h"
#include "engine/ui/EventSystem.h"
#include "globe/routes/RaycastCamera.h"
#include "globe/view/CityMarker.h"
#include "sim/GameController.h"
#include "sim/Lists.h"
#include "sim/city/City.h"
#include "sim/fleet/FlyingAirplane.h"
#include "sim/routes/LineRoad.h"

namespace airline {
namespace {

using engine::Key;
using engine::MouseButton;
using engine::Use;
using engine::Vec2;
namespace input = engine::input;

constexpr std::size_t kDiaryLength = 25;
constexpr std::size_t kLongestRest = 5;
constexpr std::size_t kNeighbours = 6;
constexpr std::array kFrameSeconds{1.0f / 60, 1.0f / 30, 0.1f};
constexpr std::array kTexts{"a",    "ri",  "RIX", "0",   "-1",    "12.5", "99999999999999999999",
                            "1e38", "nan", " ",   "<b>", "{0}%s", "Рига", "東京"};

bool IsPlaying() {
    return GameController::instance && !Hub().isLoadingWait;
}

engine::Rect WholeScreen() {
    const auto& screen = Use<engine::Screen>();
    return {{0, 0}, Vec2(screen.Width(), screen.Height())};
}

// A Selectable is judged by its own state alone, so a disabled one does not count even if it has a
// click handler. Other elements count if they have a handler or are a label with a link in its
// text.
bool IsControl(ui::Element& element) {
    if (const auto* control = dynamic_cast<ui::Selectable*>(&element)) return control->IsInteractable();
    const auto* label = dynamic_cast<ui::Label*>(&element);
    return !element.onClick.IsEmpty() || (label && label->Text().find("<link") != std::string::npos);
}

std::string Caption(ui::Element& element) {
    std::string words;
    element.Owner().ForEach<ui::Label>([&](const ui::Label& label) { words += label.Text() + " "; });
    return words.substr(0, 60);
}

std::vector<Vec2> CitiesInSight() {
    std::vector<Vec2> pixels;
    if (!IsPlaying()) return pixels;
    for (const auto& city : Hub().cities) {
        const Vec2 pixel = engine::Camera::Main()->WorldToScreenPoint(city->Position());
        const engine::Vec3 eye = engine::Camera::Main()->GetTransform().Position();
        // Takes the city's position as the outward normal of a globe centred on the origin. With
        // the eye at (3,0,0), a city at (1,0,0) gives 2 and faces us, while one at (-1,0,0) gives
        // -4 and lies on the far side.
        const bool facesUs = glm::dot(city->Position(), eye - city->Position()) > 0;
        if (facesUs && CityMarker::Of(*city).IsShown() && WholeScreen().Contains(pixel))
            pixels.push_back(pixel);
    }
    return pixels;
}

/// The hub lists a flight only from the frame after its launch.
bool IsJustLaunched(const Airplane& airplane) {
    bool found = false;
    engine::Engine::Current().Root().ForEach<ObjectInScene::Airplane>([&](const auto& flying) {
        // ForEach goes on after a match, so the earlier result is kept; otherwise the next
        // airplane would wipe it out.
        found = found || (flying.id == airplane.id && flying.IsRunning() && !flying.isMove);
    });
    return found;
}

}  // namespace

// An unset variable gives the usual value. Text that does not begin with a number, the empty text
// included, makes std::stoi throw.
int Knob(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : usual;
}

// Counts the places of each airplane by its id, then compares them with the company's own list. An
// airplane with a route must be in one place and on one route; one without must be in none and on
// none. If it is both in the air and parked, it has 2 places where 1 is expected, and is reported.
std::vector<std::string> MisplacedAirplanes() {
    const engine::WorldLock hold;
    if (!IsPlaying()) return {};
    std::map<int, int> places;
    for (const auto& flying : Hub().airplanesInRoute) ++places[flying->airplane->id];
    for (const auto& city : Hub().cities) {
        for (const AirplanePtr& parked : city->airplanes) ++places[parked->id];
        // A landing airplane may already be parked in the same city. It then adds 0, so that being
        // in both lists counts as one place.
        for (const AirplanePtr& landed : city->airplaneThreadLanding)
            places[landed->id] += city->IsParked(landed->id) ? 0 : 1;
    }

    std::vector<std::string> faults;
    for (const AirplanePtr& airplane : Hub().myAirplanes) {
        const auto routes = std::ranges::count_if(
            Hub().roads, [&](const auto& road) { return Contains(road->saved.airplanes, airplane->id); });
        // A roadID of 0 means that the airplane has no route.
        const int expected = airplane->roadID == 0 ? 0 : 1;
        // Makes up for the one frame in which a launched flight is in the scene but not yet in the
        // hub's list. It applies only when a place is lacking, so it cannot hide an airplane that
        // is in two places.
        if (places[airplane->id] < expected && IsJustLaunched(*airplane)) ++places[airplane->id];
        if (places[airplane->id] != expected || routes != expected) {
            faults.push_back(fmt::format("airplane {} of route {} is in {} places and on {} routes",
                                         airplane->id, airplane->roadID, places[airplane->id], routes));
        }
        // Whatever is left after this loop has an id that no airplane of the company bears.
        places.erase(airplane->id);
    }
    for (const auto& [id, count] : places) faults.push_back(fmt::format("airplane {} is nobody's", id));
    return faults;
}

void RandomPlayer::Act() {
    {
        const engine::WorldLock hold;
        Choose();
    }
    // The length is fixed before the first event is taken out. A single click queues 3 events and
    // so takes 4 to 8 frames: 3, one more, and a rest of 0 to 4. A deed that queued nothing still
    // runs at least one frame, so the frame count always grows.
    for (int left = engine::Count(plan_) + 1 + Roll(kLongestRest); left > 0; --left, ++frames_) {
        if (!plan_.empty()) {
            const engine::WorldLock hold;
            // With one event a frame, a press and its release reach the game in different frames.
            Use<engine::Input>().Post(plan_.front());
            plan_.pop_front();
        }
        engine::Engine::Current().Step(Pick(kFrameSeconds));
    }
}

std::string RandomPlayer::Diary() const {
    return fmt::format("{}", fmt::join(diary_, "\n"));
}

void RandomPlayer::Note(std::string deed) {
    // This is the frame in which the deed was chosen; its events follow in later ones.
    diary_.push_back(fmt::format("frame {}: {}", frames_, deed));
    if (diary_.size() > kDiaryLength) diary_.pop_front();
}

Vec2 RandomPlayer::PointIn(const engine::Rect& rect) {
    // Each roll has its own statement, because the order in which arguments are evaluated is not
    // fixed and the same seed could then give another point.
    const auto x = static_cast<float>(Roll(100));
    const auto y = static_cast<float>(Roll(100));
    // Aims at the middle of one cell in a grid of 100 by 100, so never at the very edge: across a
    // width of 200 the offsets run from 1 to 199.
    return rect.min + rect.Size() * (Vec2(x, y) + 0.5f) / 100.0f;
}

Vec2 RandomPlayer::Anywhere() {
    return PointIn(WholeScreen());
}

void RandomPlayer::Choose() {
    // Left to chance, half of the time would go by in the menu and the settings.
    if (Roll(3) == 0) {
        // If the button is covered or switched off, ClickOn queues nothing and Escape is tried
        // instead.
        if (Menu::instance && ClickOn(*Menu::instance->btnContinue)) return;
        if (Menu::instance || engine::Time::Delta() == 0) return PressEscape();
    }
    // One time in three a text field or a half-made route is left alone and any deed may follow,
    // so that interruptions are tried too.
    if (Use<ui::EventSystem>().IsTyping() && Roll(3) > 0) return Type();
    if (IsPlaying() && RaycastCamera::instance->isMakeRoad && Roll(3) > 0) return UseCities();

    // The shares must add up to 100, or some rolls would end in no deed. A roll of 70 becomes 2
    // after the first share and -5 after the second, which picks UseCities.
    constexpr std::pair<int, void (RandomPlayer::*)()> kPercentages[] = {
        {68, &RandomPlayer::UseControl}, {7, &RandomPlayer::UseCities},   {6, &RandomPlayer::DragAnywhere},
        {4, &RandomPlayer::TurnWheel},   {5, &RandomPlayer::PressEscape}, {5, &RandomPlayer::PressKey},
        {5, &RandomPlayer::PressPad}};
    int roll = Roll(100);
    for (const auto& [percent, deed] : kPercentages) {
        roll -= percent;
        if (roll < 0) return (this->*deed)();
    }
}

void RandomPlayer::ClickAt(Vec2 point) {
    plan_.emplace_back(input::MouseMoved{point});
    // One click in eight is a double click.
    for (int clicks = Roll(8) == 0 ? 2 : 1; clicks > 0; --clicks) {
        for (const bool down : {true, false})
            plan_.emplace_back(input::MouseChanged{MouseButton::Left, down});
    }
}

void RandomPlayer::Drag(Vec2 from, Vec2 to, MouseButton button) {
    plan_.emplace_back(input::MouseMoved{from});
    plan_.emplace_back(input::MouseChanged{button, true});
    // The last point comes twice, so the pointer rests on the target for a frame before the button
    // is let go.
    for (const float part : {0.3f, 0.6f, 1.0f, 1.0f})
        plan_.emplace_back(input::MouseMoved{glm::mix(from, to, part)});
    // One drag in ten has Escape pressed while the button is still down.
    if (Roll(10) == 0) PressEscape();
    plan_.emplace_back(input::MouseChanged{button, false});
}

bool RandomPlayer::ClickOn(ui::Element& control) {
    // VisibleRect is in canvas units, and the scale turns the point into screen pixels. The point
    // is drawn before the checks, so even a refused control uses up two rolls.
    const Vec2 point = PointIn(control.VisibleRect()) * control.GetCanvas().Scale();
    if (!IsControl(control) || !Use<ui::EventSystem>().Reaches(control, point)) return false;
    Note(fmt::format("click at {:.0f},{:.0f} on {}", point.x, point.y, Caption(control)));
    ClickAt(point);
    return true;
}

void RandomPlayer::UseControl() {
    const auto usesOf = [this](ui::Element& control) -> int& {
        const engine::Rect rect = control.CanvasRect();
        // The key leaves out the height at which the control stands, so equal rows in one column
        // share a count, and a long list does not look like many fresh controls.
        return uses_[{rect.min.x, rect.Size().x, rect.Size().y}];
    };
    std::multimap<int, ui::Element*> byAppeal;
    Use<ui::EventSystem>().Walk([&](ui::Element& element) {
        if (IsControl(element) && !element.VisibleRect().IsEmpty())
            byAppeal.emplace((1 + usesOf(element)) * Roll(1000), &element);
    });
    for (const auto& [rank, control] : byAppeal) {
        // Only a control that was really clicked is counted; covered ones are passed over for the
        // next in rank.
        if (!ClickOn(*control)) continue;
        ++usesOf(*control);
        return;
    }
}

void RandomPlayer::UseCities() {
    std::vector<Vec2> cities = CitiesInSight();
    if (cities.empty()) return;
    const Vec2 from = Pick(cities);
    // While a route is being made this is always a drag, otherwise one time in four.
    if (!RaycastCamera::instance->isMakeRoad && Roll(4) > 0) {
        Note("click on a city");
        return ClickAt(from);
    }
    std::ranges::stable_sort(cities, {}, [from](Vec2 city) { return glm::distance(city, from); });
    // The starting city is at distance 0 and so sorts first. The six are therefore that city and
    // its five nearest, and the drag may end where it began.
    cities.resize(std::min(cities.size(), kNeighbours));
    Note("drag between cities");
    Drag(from, Pick(cities), MouseButton::Left);
}

void RandomPlayer::DragAnywhere() {
    const Vec2 from = Anywhere();
    Note(fmt::format("click or drag at {:.0f},{:.0f}", from.x, from.y));
    if (Roll(2) == 0) return ClickAt(from);
    const Vec2 to = Anywhere();
    Drag(from, to, Roll(4) == 0 ? MouseButton::Right : MouseButton::Left);
}

void RandomPlayer::TurnWheel() {
    Note("wheel");
    if (Roll(2) == 0) plan_.emplace_back(input::MouseMoved{Anywhere()});
    // Turns by -5 to 5 steps, where 0 is a turn that goes nowhere.
    plan_.emplace_back(input::WheelTurned{{0, Roll(11) - 5}});
}

void RandomPlayer::PressKey() {
    constexpr std::array kUseful{Key::Enter, Key::Tab, Key::Space, Key::Left, Key::Right, Key::Up, Key::Down};
    // One time in three the key may be any code below Key::Count.
    const Key key = Roll(3) > 0 ? Pick(kUseful) : static_cast<Key>(Roll(static_cast<int>(Key::Count)));
    Note(fmt::format("key {}", static_cast<int>(key)));
    for (const bool down : {true, false}) plan_.emplace_back(input::KeyChanged{key, down});
}

void RandomPlayer::PressEscape() {
    Note("escape");
    for (const bool down : {true, false}) plan_.emplace_back(input::KeyChanged{Key::Escape, down});
}

void RandomPlayer::PressPad() {
    const auto button = static_cast<engine::PadButton>(Roll(static_cast<int>(engine::PadButton::Count)));
    Note(fmt::format("gamepad button {}", static_cast<int>(button)));
    for (const bool down : {true, false}) plan_.emplace_back(input::PadChanged{button, down});
}

void RandomPlayer::Type() {
    const std::string text = Pick(kTexts);
    Note("type " + text);
    plan_.emplace_back(input::TextTyped{text});
    // The key that follows either submits the text or edits it.
    const Key key = Pick(std::array{Key::Enter, Key::Backspace, Key::Delete, Key::Home, Key::Left});
    for (const bool down : {true, false}) plan_.emplace_back(input::KeyChanged{key, down});
}

}  // namespace airline
