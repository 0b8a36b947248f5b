/*
 * Checks the globe viewer's calendar, camera, clock and country read-out. The calendar and the
 * texture lookup are called directly, without a scene. The other tests share a fixture that loads
 * the viewer scene, send keys, clicks and scrolling to it, and run frames before reading the
 * result from the scene's components. Their steps build on each other, since zoom, speed and
 * selection carry over from one to the next.
 */
#include "engine/platform/Input.h"
#include "engine/render/image/Bitmap.h"
#include "engine/scene/Time.h"
#include "support/engine/UiDriver.h"
#include "tools/ToolTest.h"
#include "tools/viewer/CameraControllerInSpace.h"
#include "tools/viewer/LayersController.h"
#include "tools/viewer/TimeManager.h"
#include "tools/viewer/WindowLayerInfo.h"

namespace airline {
namespace {

using engine::Key;
using engine::Vec3;

TEST(ViewerCalendar, FollowsItsTableThroughAYear) {
    struct Row {
        int daysPassed, day, month, year;
    };
    constexpr Row kRows[] = {
        {0, 0, 1, 1},   {31, 31, 1, 1},  {32, 1, 2, 1},   {61, 30, 3, 1},  {63, 1, 3, 1},   {94, 1, 4, 1},
        {124, 1, 5, 1}, {151, 28, 5, 1}, {152, 29, 6, 1}, {154, 1, 6, 1},  {185, 1, 7, 1},  {216, 1, 8, 1},
        {244, 1, 9, 1}, {272, 1, 9, 1},  {303, 1, 10, 1}, {333, 1, 11, 1}, {365, 2, 12, 1}, {366, 1, 1, 2},
    };
    // The calendar is static, so it must start over before the days are counted.
    TimeManager::Reset();
    // An advance of 23 is too little to pass a day, as the first row shows, while each advance of
    // 100 below counts as one day.
    TimeManager::Advance(23);
    int passed = 0;
    for (const Row& row : kRows) {
        // Only the difference to the previous row is played, so the rows must be in rising order:
        // from 32 to 61 takes 29 steps.
        for (; passed < row.daysPassed; ++passed) TimeManager::Advance(100);
        EXPECT_EQ(std::tuple(TimeManager::Days(), TimeManager::Months, TimeManager::Years),
                  std::tuple(row.day, row.month, row.year))
            << "after " << passed << " days";
    }
}

class Viewer : public ToolTest {
protected:
    Viewer() { game.LoadScene("viewer"); }

    static std::string ReadOut(std::size_t line) {
        return WindowLayerInfo::instance->layersText.at(line)->Text();
    }
};

TEST_F(Viewer, ZoomStaysWithinItsLimits) {
    struct Row {
        float notches, scale, tolerance;
    };
    // The zoom carries over from row to row. One notch forward shrinks the scale slightly, while
    // 30 notches either way run into a limit, 4 or 0.45, which must be met exactly.
    for (const auto [notches, scale, tolerance] :
         {Row{1, 0.905f, 0.01f}, Row{-30, 4, 0}, Row{30, 0.45f, 0}}) {
        engine::Use<engine::Input>().Scroll(notches);
        game.RunSeconds(1);
        EXPECT_NEAR(CameraControllerInSpace::instance->Pivot->transform.localScale.y, scale, tolerance)
            << notches;
    }
}

TEST_F(Viewer, AFlightGoesNoFartherThanTheUnitAndComesBack) {
    auto& camera = *CameraControllerInSpace::instance;
    ui::driver::Press(Key::Space);
    // Lets the camera come to rest, so that the start is a position it can return to.
    game.RunSeconds(2);
    const Vec3 start = camera.GetTransform().Position();
    // Asks for a distance at which the unit's point, not this value, must decide where the flight
    // ends.
    camera.distanceToEarthFly = 1.5f;

    ui::driver::Click("Fly to the marker");
    EXPECT_TRUE(camera.FlyToEffect->IsPlaying());
    // The clock is stopped, yet the flight must be over within this time, so it cannot depend on
    // the game's time scale.
    game.RunSeconds(2.1);
    EXPECT_LT(glm::distance(camera.GetTransform().Position(),
                            WorldMapManager::instance->UnitPoint->transform.Position()),
              1e-3f);
    EXPECT_FALSE(camera.FlyToEffect->IsPlaying());

    ui::driver::Click("Fly back");
    game.RunSeconds(2.1);
    EXPECT_LT(glm::distance(camera.GetTransform().Position(), start), 1e-2f);
}

TEST_F(Viewer, SpaceStopsTimeAndRestoresTheLastSpeed) {
    // Each press builds on the one before. The last Space must bring back 10, the speed in force
    // at the stop, and not the 1 or the 100 used earlier.
    for (const auto& [key, scale] : {std::pair(Key::Space, 0.0f),
                                     {Key::Space, 1},
                                     {Key::Digit3, 100},
                                     {Key::Digit2, 10},
                                     {Key::Space, 0},
                                     {Key::Space, 10}}) {
        ui::driver::Press(key);
        EXPECT_EQ(engine::Time::Scale(), scale);
    }
}

TEST_F(Viewer, ACountryIsReadOutAndSelectedOnAnyLayer) {
    auto& map = *WorldMapManager::instance;
    ui::driver::Press(Key::Space);
    ui::driver::Press(Key::F2);
    // The key must move the drop-down as well, so that both show the same layer.
    EXPECT_EQ(InScene<LayersController>().drop->Value(), 1);
    game.RunSeconds(1);
    EXPECT_EQ(ReadOut(0), "No Country");

    // The move and the press come in one frame, as a finger's do.
    engine::Use<engine::Input>().MoveMouse(
        engine::Camera::Main()->WorldToScreenPoint(engine::PointOnSphere(47, 2.5f, 20)));
    // The pointer is over latitude 47 and longitude 2.5, in the middle of France.
    engine::Use<engine::Input>().Tap(engine::MouseButton::Left);
    game.RunFrames(3);
    EXPECT_EQ(ReadOut(0), "France");
    // The population is in thousands, so this accepts 60 to just under 70 million.
    EXPECT_THAT(ReadOut(1), testing::MatchesRegex("6[0-9]{4}K"));
    EXPECT_THAT(ReadOut(2), testing::MatchesRegex("3[0-9]{4}\\$"));
    EXPECT_EQ(ReadOut(6), "Temperate");
    ASSERT_NE(map.CurrentSelectedCountry(), nullptr);
    EXPECT_EQ(map.CurrentSelectedCountry()->meshRenderer->material.stripes, 1);
    EXPECT_THAT(ui::driver::AuditAllScreens(), testing::IsEmpty());

    map.ClimatZonesColors.clear();
    // Leaving the layer and coming back makes the read-out look up the zone again. With the table
    // emptied it finds none.
    ui::driver::Click("Political");
    ui::driver::Click("Climate");
    EXPECT_EQ(map.CurrentState(), WorldMapManager::State::Climat);
    EXPECT_EQ(ReadOut(6), "N/A");
}

TEST(ViewerReadOut, StaysInsideTheTexture) {
    engine::Bitmap texture(2, 2);
    texture.At(1, 0).r = 255;
    // The coordinate is multiplied by the width: 1 gives column 2, which is held to the last
    // column, 1, where a red of 255 reads as 100 percent. A coordinate of 0.25 gives 0.5, which
    // rounds to column 0.
    EXPECT_EQ(WindowLayerInfo::Percentage(texture, {1, 1}), 100);
    EXPECT_EQ(WindowLayerInfo::Percentage(texture, {0.25f, 1}), 0) << "a half rounds to the even column";
}

}  // namespace
}  // namespace airline
