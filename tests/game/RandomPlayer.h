#pragma once

#include <deque>
#include <map>
#include <random>

#include "engine/platform/InputEvent.h"
#include "engine/ui/Ui.h"

namespace airline {

/// A number from the environment, by which a test is run for longer or with other dice.
int Knob(const char* name, int usual);

/// Each airplane that is not in exactly one place: the hangar, one airport or the air. Empty with no game.
std::vector<std::string> MisplacedAirplanes();

/// Mashes the mouse, the keyboard and the gamepad in whatever scene is up. The same seed does the same.
class RandomPlayer {
public:
    explicit RandomPlayer(int seed) : dice_(seed) {}

    /// Does one thing, and runs the frames that it takes.
    void Act();

    int Frames() const { return frames_; }
    /// The last things it did, for the report of a failure.
    std::string Diary() const;

private:
    int Roll(std::size_t sides) { return static_cast<int>(dice_() % sides); }
    auto Pick(const auto& list) { return std::data(list)[Roll(std::size(list))]; }
    engine::Vec2 PointIn(const engine::Rect& rect);
    engine::Vec2 Anywhere();
    void Note(std::string deed);

    void Choose();
    void ClickAt(engine::Vec2 point);
    /// False when it is switched off or covered.
    bool ClickOn(ui::Element& control);
    void Drag(engine::Vec2 from, engine::Vec2 to, engine::MouseButton button);
    void UseControl();
    void UseCities();
    void DragAnywhere();
    void TurnWheel();
    void PressKey();
    void PressEscape();
    void PressPad();
    void Type();

    std::mt19937 dice_;
    int frames_ = 0;
    /// The events of the coming frames, one for each.
    std::deque<engine::InputEvent> plan_;
    /// How often the control in each place has been used. Fresh ones are preferred, which leads deeper.
    std::map<std::array<float, 3>, int> uses_;
    std::deque<std::string> diary_;
};

}  // namespace airline
