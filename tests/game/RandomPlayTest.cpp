// AIRLINE_SEED and AIRLINE_FRAMES choose another or a longer game, and AIRLINE_THREADS=1 real threads.
// AIRLINE_SAVE names a save to continue instead of a new game, such as the late game that
// `airline-bench --write-late-game FOLDER` writes.
#include "app/save/PlayerSaveFile.h"
#include "company/market/Deals.h"
#include "company/problems/MyProblems.h"
#include "company/storms/HuricaneController.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/threads/WorldLock.h"
#include "game/RandomPlayer.h"
#include "globe/routes/RaycastCamera.h"
#include "screens/airplane/AirplanePanel.h"
#include "support/game/GameScreenTest.h"

namespace airline {
namespace {

// HurryOn runs ahead of deeds 0, 12, 24 and so on. Each run that finds a loaded game with its
// clock going pushes the day to its end, so about twelve deeds fall in one day.
constexpr int kDeedsPerDay = 12;
constexpr Money kFortune = 2'000'000'000;
constexpr std::array kHomeCities{"RIX", "VNO", "GDN"};

City& AnyHomeCity() {
    return *Hub().FindCity(engine::Random::Pick(kHomeCities));
}

// Buys the first offer that is not leased and has class 0, then lays a route for it. The two
// cities are drawn separately, so they may be the same one. Nothing is bought while isMakeRoad is
// set, which leaves a route in the making undisturbed, and nothing is placed when the purchase
// returns null.
void AddFlight() {
    City& from = AnyHomeCity();
    const City& to = AnyHomeCity();
    const auto offer = std::ranges::find_if(Hub().shopAirplanes, [](const AirplanePtr& one) {
        return !one->isLeasing && one->obj->classFlight == 0;
    });
    if (offer == Hub().shopAirplanes.end() || RaycastCamera::instance->isMakeRoad) return;
    if (const AirplanePtr bought = deal::Buy(*offer)) RaycastCamera::instance->PlaceRoute(bought, from, to);
}

void AddProblems() {
    MyProblems& inbox = *MyProblems::instance;
    inbox.AddProblem(problem_kind::kLostBaggage, 120'000, 480'000, AnyHomeCity().id, 12, 50);
    inbox.AddProblem(problem_kind::kDearTicket, AnyHomeCity().id, 8, 2.5f, 0);
    inbox.ShowAllProblems();
}

void WearOutAirplane() {
    if (!Hub().myAirplanes.empty()) engine::Random::Pick(Hub().myAirplanes)->repair.timerToRepair = -1;
}

void StrikeCity() {
    HuricaneController::instance->MakeHuricane();
    CitySave& city = AnyHomeCity().saved;
    // Both timers get the same three days, so the city starts with its whole restoration ahead of
    // it.
    city.timerRestoreAfterHuricane = city.timerRestoreAfterHuricaneDefault = 3 * kHoursPerDay;
}

void ChangeLevel() {
    // The range starts at -1, so that a level below zero is tried too.
    Hub().myLevel(engine::Random::Range(-1, MyCompany::kTopLevel + 1));
}

void ChangeFortune() {
    // Debt comes only when the draw is 0. Any other draw restores the fortune, so a debt does not
    // last for the rest of the game.
    Hub().myMoney = engine::Random::Range(0, 12) == 0 ? -kFortune : kFortune;
}

void ShowAirplane() {
    if (Hub().myAirplanes.empty() || RaycastCamera::instance->isMakeRoad) return;
    GameUI::instance->ClearScreen();
    GameUI::instance->OpenPanelAirplane(engine::Random::Pick(Hub().myAirplanes), false);
    const auto& toRoad = AirplanePanel::instance->btnToRoad;
    // Click is called directly and not through the pointer, so the state of the button is checked
    // here first.
    if (toRoad->IsRunning() && toRoad->IsInteractable()) toRoad->Click();
}

/// Left to the clicks alone, it would be hours before every panel had something to show.
void HurryOn(bool hasLessons) {
    const engine::WorldLock hold;
    // Before the company has loaded, or while the clock stands still, there is no day to push on.
    if (!MyCompany::instance || !MyCompany::instance->isLoad || engine::Time::Delta() == 0) return;
    TimeController::instance->dayTimer = kHoursPerDay;
    if (hasLessons) return;
    // Undoes a debt left by ChangeFortune before AddFlight tries to buy the first airplane.
    if (Hub().myAirplanes.empty()) Hub().myMoney = kFortune;
    // Adds at most one flight a call, until there are three routes.
    if (Hub().roads.size() < kHomeCities.size()) AddFlight();
    // ShowAirplane is listed twice, which gives it two chances in seven.
    constexpr std::array kEvents{AddProblems,   WearOutAirplane, StrikeCity,  ChangeLevel,
                                 ChangeFortune, ShowAirplane,    ShowAirplane};
    engine::Random::Pick(kEvents)();
}

bool IsAtLeisure() {
    return Fade::list.empty() && !PlayerSaveFile::isRunning;
}

class RandomPlay : public testing::TestWithParam<bool> {};

TEST_P(RandomPlay, RaisesNoErrorAndMisplacesNoAirplane) {
    const int seed = Knob("AIRLINE_SEED", 1);
    const bool hasThreads = Knob("AIRLINE_THREADS", 0) != 0;
    HeadlessGame game(
        {.threading = hasThreads ? engine::Threading::Real : engine::Threading::Virtual, .seed = seed});
    game.showsLessons = GetParam();
    if (const char* save = std::getenv("AIRLINE_SAVE")) {
        // The save has to be in place before the game boots. copy_file throws if a file is already
        // there, and so fails the test.
        std::filesystem::create_directories(PlayerSaveFile::saveFile().parent_path());
        std::filesystem::copy_file(save, PlayerSaveFile::saveFile());
    }
    game.BootToMenu();
    game.LoadScene(scene::kGame);
    ASSERT_TRUE(game.RunUntil([] { return MyCompany::instance->isLoad; }, 600));

    RandomPlayer player(seed);
    const int frames = Knob("AIRLINE_FRAMES", 1000);
    // Act runs several frames at a time, so play may go a little past the limit. Frames that
    // RunUntil adds below are not counted.
    for (int deed = 0; player.Frames() < frames; ++deed) {
        if (deed % kDeedsPerDay == 0) HurryOn(game.showsLessons);
        player.Act();
        // Real threads load and save in real time, in which most of the frames would otherwise go by.
        if (hasThreads) std::ignore = game.RunUntil(IsAtLeisure, 4);
        ASSERT_THAT(game.log.Errors(), testing::IsEmpty()) << player.Diary();
        ASSERT_THAT(MisplacedAirplanes(), testing::IsEmpty()) << player.Diary();
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheLessons" : "WithACompany"; });

}  // namespace
}  // namespace airline
