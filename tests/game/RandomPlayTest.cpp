// AIRLINE_SEED and AIRLINE_FRAMES choose another or a longer game, and AIRLINE_THREADS=1 real threads.
#include "company/market/Deals.h"
#include "company/problems/MyProblems.h"
#include "engine/threads/WorldLock.h"
#include "game/RandomPlayer.h"
#include "globe/routes/RaycastCamera.h"
#include "support/game/GameScreenTest.h"

namespace airline {
namespace {

constexpr int kDeedsPerDay = 12;
constexpr Money kFortune = 2'000'000'000;

/// Random clicks alone would take hours to get a company that has something on every panel.
void FoundCompany() {
    Hub().myMoney = kFortune;
    for (const auto& [from, to] : {std::pair{"RIX", "VNO"}, {"VNO", "RIX"}}) {
        const auto offer = std::ranges::find_if(Hub().shopAirplanes, [](const AirplanePtr& one) {
            return !one->isLeasing && one->obj->classFlight == 0;
        });
        if (offer == Hub().shopAirplanes.end()) break;
        RaycastCamera::instance->PlaceRoute(deal::Buy(*offer), *Hub().FindCity(from), *Hub().FindCity(to));
    }
    for (int spare = 0; spare < 3 && !Hub().shopAirplanes.empty(); ++spare)
        deal::Buy(Hub().shopAirplanes.front());
    MyProblems::instance->AddProblem(problem_kind::kLostBaggage, 120'000, 480'000, 0, 12, 50);
    MyProblems::instance->AddProblem(problem_kind::kDearTicket, 1, 8, 2.5f, 2);
    MyProblems::instance->ShowAllProblems();
}

void HurryOn(bool hasLessons) {
    const engine::WorldLock hold;
    if (!MyCompany::instance || !MyCompany::instance->isLoad) return;
    if (!hasLessons && Hub().myAirplanes.empty()) FoundCompany();
    if (TimeController::instance->deltaTime > 0) TimeController::instance->dayTimer = kHoursPerDay;
}

class RandomPlay : public testing::TestWithParam<bool> {};

TEST_P(RandomPlay, RaisesNoErrorAndMisplacesNoAirplane) {
    const int seed = Knob("AIRLINE_SEED", 1);
    HeadlessGame game(
        {.threading = Knob("AIRLINE_THREADS", 0) ? engine::Threading::Real : engine::Threading::Virtual,
         .seed = seed});
    game.showsLessons = GetParam();
    game.BootToMenu();
    game.LoadScene(scene::kGame);
    ASSERT_TRUE(game.RunUntil([] { return MyCompany::instance->isLoad; }, 600));

    RandomPlayer player(seed);
    const int frames = Knob("AIRLINE_FRAMES", 2500);
    for (int deed = 0; player.Frames() < frames; ++deed) {
        if (deed % kDeedsPerDay == 0) HurryOn(game.showsLessons);
        player.Act();
        ASSERT_THAT(game.log.Errors(), testing::IsEmpty()) << player.Diary();
        ASSERT_THAT(MisplacedAirplanes(), testing::IsEmpty()) << player.Diary();
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheLessons" : "WithACompany"; });

}  // namespace
}  // namespace airline
