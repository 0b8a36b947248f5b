/*
 * Turns a chosen speed into the engine's time scale. Buttons and keys both go through
 * SetCurrenSpeed, which also resizes the child objects and remembers the last running speed for
 * Space. The values of Speed index the gears, the buttons and the children alike, so their orders
 * must agree.
 */
#include "tools/viewer/SpeedManager.h"

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"

namespace airline {
namespace {

struct Gear {
    std::string_view name;
    float timeScale;
};

constexpr std::array<Gear, 4> kGears{{{"Stop", 0}, {"Normal", 1}, {"Fast", 10}, {"UltraFast", 100}}};

}  // namespace

void SpeedManager::SetCurrenSpeed(Speed speed) {
    speed_ = speed;
    if (speed != Speed::Stop) LastSpeed = speed;
    for (int i = 0; i < Owner().ChildCount(); ++i)
        Owner().Child(i).transform.localScale = i == static_cast<int>(speed) ? engine::Vec3(1) : ScaleDown;
    const Gear& gear = kGears.at(static_cast<std::size_t>(speed));
    engine::Time::SetScale(gear.timeScale);
    engine::log::Info("Speed Changed: {}", gear.name);
}

void SpeedManager::Start() {
    instance = this;
    SetCurrenSpeed(Speed::Normal);
    for (std::size_t i = 0; i < kGears.size(); ++i)
        Buttons.at(i)->onClick.Connect(*this, [this, i] { SetCurrenSpeed(static_cast<Speed>(i)); });
}

void SpeedManager::Update() {
    const auto& input = engine::Use<engine::Input>();
    // Stopping leaves LastSpeed alone: from Fast, Space gives Stop, and Space again gives Fast.
    if (input.WasPressed(engine::Key::Space))
        SetCurrenSpeed(engine::Time::Scale() >= 1 ? Speed::Stop : LastSpeed);
    if (input.WasPressed(engine::Key::Digit1)) SetCurrenSpeed(Speed::Normal);
    if (input.WasPressed(engine::Key::Digit2)) SetCurrenSpeed(Speed::Fast);
    if (input.WasPressed(engine::Key::Digit3)) SetCurrenSpeed(Speed::UltraFast);
}

}  // namespace airline
