#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/render/world/Camera.h"
#include "globe/Presenter.h"
#include "sim/GameController.h"
#include "sim/city/City.h"
#include "support/game/HeadlessGame.h"

namespace airline {

/// Stands in for the game screen, and keeps what it was last asked to show.
struct ScreenSpy : ControlsPresenter, engine::Tracked {
    bool isPanelOpen = false;
    std::string message, banner, distance;
    const City* card = nullptr;
    const City* opened = nullptr;
    const City* penalty = nullptr;
    const City* measuredTo = nullptr;

    bool IsOpenAnyPanel() const override { return isPanelOpen; }
    void PanelMessage(std::string_view text, bool /*localization*/) override { message = text; }
    void ShowCreateRoad(std::string_view text) override { banner = text; }
    void OpenRoulete(std::string_view text, City* /*from*/, City* to) override {
        distance = text;
        measuredTo = to;
    }
    void OpenSmallPanelCity(City* city) override { card = city; }
    void OpenPanelCity(City& city) override { opened = &city; }
    void OpenPenalty(City& city) override { penalty = &city; }
};

/// A new game on the real globe, with hardly any passengers and no screen.
class GlobeFixture : public testing::Test {
protected:
    GlobeFixture() { Start(); }
    void TearDown() override { EXPECT_THAT(game.log.Errors(), testing::IsEmpty()); }

    void Start();

    static City& CityOf(std::string_view code) { return *engine::Handle<City>(Hub().FindCity(code)); }
    static engine::Input& Input() { return engine::Use<engine::Input>(); }
    static engine::Camera& Camera() { return *engine::Camera::Main(); }
    static engine::Vec2 PixelOf(std::string_view code) {
        return Camera().WorldToScreenPoint(CityOf(code).Position());
    }

    /// Turns the globe so that both cities are in sight.
    void LookAt(std::string_view one, std::string_view other, float zoom = 20);
    void MoveTo(engine::Vec2 pixel);
    void Hold(bool down, engine::MouseButton button = engine::MouseButton::Left);
    /// Adds an airplane of this type to the fleet.
    static AirplanePtr Acquire(int typeId);

    ScreenSpy screen;
    HeadlessGame game;
};

}  // namespace airline
