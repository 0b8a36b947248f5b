/*
 * Plays the game through simulated pointer, keys and time, and checks what the screen answers:
 * panels and pausing, cards and clicks on the globe, the balance in the top bar, saving with its
 * reminder, and notices. Tests act through `driver`, let the game catch up through `game`, and
 * read the outcome from singletons such as GameUI and TimeController, which they also write to
 * directly to skip long waits. The save tests chain the fixture's helpers in a fixed order: bring
 * up the reminder, save from the pause menu, then resume, because a save leaves the menu open.
 */
#include <filesystem>

#include "app/menu/PlayTime.h"
#include "app/save/PlayerSave.h"
#include "app/save/PlayerSaveFile.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "company/banks/Banks.h"
#include "company/challenges/Chalenges.h"
#include "company/cities/Improvements.h"
#include "company/market/Deals.h"
#include "company/problems/Answers.h"
#include "company/problems/MyProblems.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/world/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "globe/routes/RaycastCamera.h"
#include "globe/view/Looks.h"
#include "screens/hover/HoverCards.h"
#include "screens/notices/LeftMessageControl.h"
#include "screens/pause/PauseMenu.h"
#include "sim/fleet/FlyingAirplane.h"
#include "support/game/GameScreenTest.h"

namespace airline {
namespace {

using engine::Key;

// The helpers check with ASSERT, which in GoogleTest leaves only the function it stands in: after
// a failure in a helper the calling test still goes on.
class GameUITest : public GameScreenTest {
protected:
    static PauseMenu& Menu() { return *GameUI::instance->pauseMenu; }
    static bool SaysNeverSaved() { return driver::Shows("The game has not been saved yet"); }
    // The wording is tied to the 301 seconds that GoUnsavedForFiveMinutes sets, which make five
    // whole minutes.
    static bool SaysSaved() { return driver::Shows("The game was last saved 5 min ago"); }
    static bool Reminds() { return SaysNeverSaved() || SaysSaved(); }

    void GoUnsavedForFiveMinutes() {
        // Written straight into the controller instead of being played through. It is one second
        // past five minutes, and the second that runs next gives the reminder time to appear.
        TimeController::instance->lastTimeSave = 301;
        game.RunSeconds(1);
        ASSERT_TRUE(Reminds());
    }

    // `outcome` is the panel that the save is expected to end in, either panelSaved or
    // panelSaveFailed. The game is left paused with that panel open, so a test must call Resume
    // before it can save this way again.
    void SaveFromThePauseMenu(const ui::Element& outcome) {
        driver::Press(Key::Escape);
        game.RunSeconds(0.5);
        driver::Click(*Menu().btnSaveInPause);
        ASSERT_TRUE(game.RunUntil([&] { return outcome.IsShown(); }));
        game.RunSeconds(2);
    }

    void Resume() {
        // The outcome panel has to be closed first, then the pause menu can be told to resume.
        // Both buttons are found by their words in the current language.
        driver::Click(LocalizationManager::GetWord(text::kClose));
        game.RunSeconds(0.5);
        driver::Click(LocalizationManager::GetWord(text::kPauseResume));
        game.RunSeconds(2);
    }
};

TEST_F(GameUITest, EscapeClosesWhatIsOpenBeforeItPausesTheCalendar) {
    // The clock has to be running, or a dayTimer that stands still would not show that Escape
    // paused it.
    TimeController::instance->speed = 1;
    Open(MainPanel::Banks);
    driver::Press(Key::Escape);
    game.RunSeconds(0.5);
    EXPECT_FALSE(GameUI::instance->IsOpenAnyPanel());
    EXPECT_FALSE(Menu().panelPause->IsShown());

    driver::Press(Key::Escape);
    // Taken after the second Escape. The comparison below is exact because a paused calendar must
    // not advance at all, and the third Escape must set it going again.
    const float hour = TimeController::instance->dayTimer;
    game.RunSeconds(1);
    EXPECT_EQ(TimeController::instance->dayTimer, hour);
    driver::Press(Key::Escape);
    game.RunSeconds(1);
    EXPECT_GT(TimeController::instance->dayTimer, hour);
}

TEST_F(GameUITest, ACityShowsItsCardUnderThePointerAndItsPanelOnAClick) {
    const engine::Vec2 london = engine::Camera::Main()->WorldToScreenPoint(CityOf("LHR").Position());
    driver::MoveTo(london);
    game.RunFrames(3);
    EXPECT_TRUE(driver::Shows("LHR"));
    driver::ClickAt(london);
    game.RunSeconds(0.5);
    EXPECT_TRUE(GameUI::instance->panelCity->IsShown());
    EXPECT_EQ(GameUI::instance->currentCity->id, CityOf("LHR").id);
    // The click replaces the hover card with the panel, although the pointer has not moved off the
    // city.
    EXPECT_FALSE(GameUI::instance->hoverCards->panelSmallCity->IsShown());
}

TEST_F(GameUITest, ACityWinsThePointerFromAnAirplaneTakingOffFromIt) {
    constexpr int kLongHaul = 3140;
    // Lifts the company's level and what every city accepts, so that PlaceRoute takes this
    // airplane.
    Hub().myLevel(4);
    for (const auto& city : Hub().cities) city->saved.classFlightTake = 4;
    const auto airplane = Hub().myAirplanes.emplace_back(std::make_shared<Airplane>());
    airplane->obj = Hub().GetAirplaneObj(kLongHaul);
    airplane->objID = kLongHaul;
    airplane->id = 1;
    // Ten months' worth of hours, far more than this test plays through.
    airplane->repair.timerToRepair = 10 * kHoursPerMonth;
    ASSERT_TRUE(RaycastCamera::instance->PlaceRoute(airplane, CityOf("LHR"), CityOf("JFK")));
    TimeController::instance->speed = 1;
    ASSERT_TRUE(game.RunUntil([] { return !Hub().airplanesInRoute.empty(); }));
    const engine::Object& flying = Hub().airplanesInRoute[0]->Owner();
    const engine::Camera& camera = *engine::Camera::Main();
    // Projected anew at each call, because the airplane moves while the clock runs.
    const auto pixel = [&] { return camera.WorldToScreenPoint(flying.transform.Position()); };
    const auto fromCity = [&](const City& city) {
        return glm::distance(pixel(), camera.WorldToScreenPoint(city.Position()));
    };
    const auto fromLondon = [&] { return fromCity(CityOf("LHR")); };
    const auto isClearOfCities = [&] {
        // Every city counts, not just the two on the route, since any of them could take the
        // pointer. The two extra pixels keep the airplane off the very edge of the reach.
        return std::ranges::all_of(Hub().cities,
                                   [&](const auto& city) { return fromCity(*city) > look::kPickRadius + 2; });
    };
    HoverCards& cards = *GameUI::instance->hoverCards;
    // Points at the airplane and clicks it: the city's card and panel, or else the airplane's, must show.
    const auto pointAndClick = [&](bool cityWins) {
        driver::MoveTo(pixel());
        game.RunFrames(3);
        EXPECT_EQ(cards.panelSmallCity->IsShown(), cityWins);
        EXPECT_EQ(cards.panelSmallAirplane->IsShown(), !cityWins);
        driver::ClickAt(pixel());
        game.RunSeconds(0.5);
        EXPECT_EQ(GameUI::instance->panelCity->IsShown(), cityWins);
        EXPECT_EQ(GameUI::instance->panelAirplane->IsShown(), !cityWins);
    };

    // Nearer to the pointer than its city is, and still within the city's reach.
    ASSERT_TRUE(game.RunUntil([&] { return fromLondon() > look::kPickRadius / 2; }));
    // Stops the airplane so that it stays put while the pointer moves and clicks. The check that
    // follows makes sure that it has not left the reach in the meantime: its distance from London
    // now lies between half of kPickRadius and the whole.
    TimeController::instance->speed = 0;
    ASSERT_LT(fromLondon(), look::kPickRadius);
    pointAndClick(true);
    // Closes the city's panel, which would otherwise still be open when the second half expects
    // only the airplane's.
    driver::Press(Key::Escape);
    game.RunSeconds(0.5);

    TimeController::instance->speed = 1;
    ASSERT_TRUE(game.RunUntil(isClearOfCities));
    TimeController::instance->speed = 0;
    pointAndClick(false);
}

/// Where a city shows on the globe, when the globe does not hide it from the camera.
std::optional<engine::Vec2> PixelOnGlobe(const City& city) {
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Vec2 pixel = camera.WorldToScreenPoint(city.Position());
    // Casts a ray back through the city's own pixel. If the globe is in the way, the hit belongs
    // to another object and there is no pixel to give, although WorldToScreenPoint alone would
    // have returned one.
    const auto hit =
        engine::Use<engine::Physics>().Raycast(camera.ScreenPointToRay(pixel), engine::kAllLayers);
    if (!hit || hit->object->Find<City>() != &city) return std::nullopt;
    return pixel;
}

// Tries both uses of a press on the globe, first measuring and then drawing a route, with the
// pointer on a city that lies beneath a bar.
TEST_F(GameUITest, APressOnTheInterfaceNeitherMeasuresNorDrawsARouteFromTheCityBeneath) {
    // A city under a bar of the screen, not under a button, which would take the click for itself; and the
    // nearest city in the open.
    auto& events = engine::Use<ui::EventSystem>();
    // A city qualifies if it is visible on the globe, something of the interface covers its pixel,
    // and nothing there belongs to a Selectable, neither directly nor through a parent. A city
    // behind the globe yields an empty list and so fails the first condition.
    const auto isUnderBar = [&](const auto& city) {
        const auto pixel = PixelOnGlobe(*city);
        const std::vector<ui::Element*> hits = pixel ? events.Raycast(*pixel) : std::vector<ui::Element*>{};
        return !hits.empty() && std::ranges::none_of(hits, [](const ui::Element* hit) {
            return hit->Owner().FindInParents<ui::Selectable>() != nullptr;
        });
    };
    const auto under = std::ranges::find_if(Hub().cities, isUnderBar);
    ASSERT_NE(under, Hub().cities.end());
    const City& hidden = **under;
    const City* open = nullptr;
    // Keeps the nearest candidate so far, by distance in the world and not on the screen. The
    // first city in the open is taken as it is, because there is nothing yet to compare it with.
    for (const auto& city : Hub().cities) {
        const auto pixel = PixelOnGlobe(*city);
        if (!pixel || !events.Raycast(*pixel).empty()) continue;
        if (!open || glm::distance(city->Position(), hidden.Position()) <
                         glm::distance(open->Position(), hidden.Position()))
            open = city.Get();
    }
    ASSERT_NE(open, nullptr);
    auto& input = engine::Use<engine::Input>();
    RaycastCamera& builder = *RaycastCamera::instance;

    // Switches measuring on by hand. The button is then held for two frames, so that the builder
    // has the chance to react to it, and isMeasure must stay false.
    builder.clickMeasure = true;
    driver::MoveTo(*PixelOnGlobe(hidden));
    input.Set(engine::MouseButton::Left, true);
    game.RunFrames(2);
    EXPECT_FALSE(builder.isMeasure);
    // Released before the mode is switched off, so that the press does not carry over into the
    // route part.
    input.Set(engine::MouseButton::Left, false);
    builder.clickMeasure = false;
    game.RunFrames(2);

    Hub().myLevel(4);
    for (const auto& city : Hub().cities) city->saved.classFlightTake = 4;
    constexpr int kLongHaul = 3140;
    const auto airplane = Hub().myAirplanes.emplace_back(std::make_shared<Airplane>());
    airplane->obj = Hub().GetAirplaneObj(kLongHaul);
    airplane->objID = kLongHaul;
    airplane->id = 1;
    // Starts drawing a route for this airplane. From here on a press on a city in the open would
    // pick it as the start, while the covered one must leave `city` null.
    builder.MakeRoad(true, airplane);
    input.Set(engine::MouseButton::Left, true);
    game.RunFrames(2);
    EXPECT_EQ(builder.city, nullptr);
    input.Set(engine::MouseButton::Left, false);
    game.RunFrames(2);
    // The drag ends on a city that could be picked, so only its covered start can be what prevents
    // a road.
    driver::Drag(*PixelOnGlobe(hidden), *PixelOnGlobe(*open));
    EXPECT_THAT(Hub().roads, testing::IsEmpty());
    // The refused drag does not end the drawing, so the player can try again.
    EXPECT_TRUE(builder.isMakeRoad);
}

// Some costs are booked by the worker threads, which leave the screen alone.
TEST_F(GameUITest, TheTopBarShowsTheBalanceAfterEveryKindOfChange) {
    City& riga = CityOf("RIX");
    City& vilnius = CityOf("VNO");
    AirplanePtr airplane;
    Chalenges::Chalenge& goal = MyCompany::instance->chalenges->chalenges.front();
    // The order matters: the purchase supplies the airplane that is parked next, and its departure
    // is the flight that the landing waits for.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"purchase", [&] { airplane = deal::Buy(Hub().shopAirplanes.front()); }},
        {"parking at a departure",
         [&] {
             ASSERT_TRUE(RaycastCamera::instance->PlaceRoute(airplane, riga, vilnius));
             // A timer below zero makes the airplane due, so that DepartureAirplane can send it
             // off at once.
             airplane->tempValues.timerToStartFlight = -1;
             riga.DepartureAirplane();
         }},
        {"landing",
         [&] {
             TimeController::instance->speed = 1;
             ASSERT_TRUE(game.RunUntil([&] { return airplane->tempValues.allFly == 1; }));
             TimeController::instance->speed = 0;
         }},
        {"hotel night",
         [&] {
             vilnius.saved.terminal.push_back(
                 {.t = -1, .ts = Passanger::kTransferPatience, .tr = 2, .fT = true, .p = {1}});
             vilnius.RemoveLess0Async();
         }},
        {"loan", [] { Banks::instance->Take(Banks::instance->items.at(0)); }},
        {"improvement", [&] { improve::Buy(riga, improve::Kind::Runway); }},
        {"claim paid",
         [&] {
             MyProblems::instance->AddProblem(problem_kind::kLostBaggage, 10'000, 40'000, riga.id, 2, 50);
             const auto& problems = MyProblems::instance->problems;
             // A problem's `id` holds its kind, so the one just added is found by kind.
             answer::First(*std::ranges::find(problems, problem_kind::kLostBaggage, &Problem::id));
         }},
        {"challenge award",
         [&] {
             // Only sets the goal to its finishing value. The award itself has to be booked in the
             // single frame that the loop below runs after each change.
             goal.valueForRunTime = 1;
             goal.saved.value = goal.valueToFinish;
         }},
        {"salaries of the week",
         [this] {
             // Turns at least one day, so that a start on day 0 runs through to the next day 0
             // instead of stopping at once without a pay day.
             do {
                 TurnDay();
             } while (TimeController::instance->dayOfWeek != 0);
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        // Read again for each change, so that a change which moves no money is caught even after
        // others that did. Without that check the comparison of the text would pass on an
        // unchanged balance.
        const Money before = Hub().myMoney;
        make();
        game.RunFrames(1);
        EXPECT_NE(Hub().myMoney, before);
        EXPECT_EQ(GameUI::instance->textMyMoney->Text(), StringExtensions::ToUSD(Hub().myMoney));
    }
}

TEST_F(GameUITest, AFailedSaveSaysSoKeepsTheReminderAndCanBeTriedAgain) {
    GoUnsavedForFiveMinutes();
    // A directory with something in it stands at the path of the save file, so the file can be
    // neither opened for writing there nor moved into place.
    std::filesystem::create_directories(PlayerSaveFile::saveFile() / "in the way");
    SaveFromThePauseMenu(*Menu().panelSaveFailed);
    EXPECT_FALSE(Menu().panelSaved->IsShown());
    // The cloud save must not be reached when the local one has failed.
    EXPECT_FALSE(game.log.Contains("Token for cloud save"));
    EXPECT_THAT(game.log.Errors(), testing::Not(testing::IsEmpty()));
    // These errors were provoked and have been checked. Clearing them lets later looks at the log
    // see only what the second attempt writes.
    game.log.Clear();
    Resume();
    EXPECT_TRUE(Reminds());

    std::filesystem::remove_all(PlayerSaveFile::saveFile());
    SaveFromThePauseMenu(*Menu().panelSaved);
    EXPECT_TRUE(game.log.Contains("Token for cloud save"));
    Resume();
    EXPECT_FALSE(Reminds());
}

TEST_F(GameUITest, ASaveFromThePauseMenuTakesTheReminderAwayWhileTheGameStaysPaused) {
    GoUnsavedForFiveMinutes();
    SaveFromThePauseMenu(*Menu().panelSaved);
    // Checked without Resume, since the reminder has to go while the calendar still stands.
    EXPECT_FALSE(Reminds());
}

TEST_F(GameUITest, TheReminderOfANewGameSaysThatItHasNotBeenSavedUntilItHas) {
    GoUnsavedForFiveMinutes();
    EXPECT_TRUE(SaysNeverSaved());
    std::filesystem::create_directories(PlayerSaveFile::saveFile() / "in the way");
    SaveFromThePauseMenu(*Menu().panelSaveFailed);
    game.log.Clear();
    Resume();
    // Another minute passes after the failed attempt, which must not count as a save.
    game.RunSeconds(60);
    EXPECT_TRUE(SaysNeverSaved());

    std::filesystem::remove_all(PlayerSaveFile::saveFile());
    SaveFromThePauseMenu(*Menu().panelSaved);
    Resume();
    // The save has reset the waiting time, so it is wound forward again to bring back the
    // reminder, now with its other wording.
    GoUnsavedForFiveMinutes();
    EXPECT_TRUE(SaysSaved());
    EXPECT_FALSE(SaysNeverSaved());

    // A continued game was saved before it was left.
    game.Restart();
    // GoogleTest calls SetUp only once per test, so after a restart it has to be called by hand to
    // get back into the game.
    SetUp();
    GoUnsavedForFiveMinutes();
    EXPECT_TRUE(SaysSaved());
}

// The upload sends the play time from the store, and a restart reads it from the file.
TEST_F(GameUITest, TheFileKeepsThePlayTimeOfItsOwnSave) {
    // Two saves with different times expose a file that lags one save behind: it would still hold
    // 42 after the second round, and the restart below would read 42 instead of 90.
    for (const int minutes : {42, 90}) {
        TimeController::instance->timerAllPlayTime = minutes;
        SaveFromThePauseMenu(*Menu().panelSaved);
        EXPECT_EQ(PlayerSave::GetString("play_time"), std::to_string(minutes));
        Resume();
    }
    game.Restart();
    // Loads the store alone, without SetUp, so that the minutes can come only from the file.
    PlayerSave::Load();
    EXPECT_EQ(StoredPlayMinutes(), 90);
}

TEST_F(GameUITest, TheReminderSavesWithoutAConfirmation) {
    GoUnsavedForFiveMinutes();
    // The pause menu is closed here, so the word is found on the reminder's own button.
    driver::Click(LocalizationManager::GetWord(text::kPauseSave));
    // No panel reports the outcome of this save, so the test waits for the file itself.
    ASSERT_TRUE(game.RunUntil([] { return std::filesystem::exists(PlayerSaveFile::saveFile()); }));
    game.RunSeconds(1);
    EXPECT_FALSE(Reminds());
    EXPECT_FALSE(Menu().panelSaved->IsShown());
}

TEST_F(GameUITest, NoticesLeaveInTheirOwnTimeUnlessPermanent) {
    const LeftMessageControl& feed = *LeftMessageControl::instance;
    // Create returns the notice, whose time can then be shortened. After three seconds the one
    // with a single second is gone, the one with its usual time remains, and the permanent one
    // remains in spite of its single second.
    feed.Create("Brief", {}, true, true, false, {}).timeToClose = 1;
    feed.Create("Usual", {}, true, true, false, {});
    feed.Create("Permanent", {}, true, true, true, {}).timeToClose = 1;
    game.RunSeconds(3);
    EXPECT_FALSE(driver::Shows("Brief"));
    EXPECT_TRUE(driver::Shows("Usual"));
    EXPECT_TRUE(driver::Shows("Permanent"));
}

}  // namespace
}  // namespace airline
