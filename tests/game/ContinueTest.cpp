#include "app/flow/Fade.h"
#include "app/menu/Menu.h"
#include "app/save/PlayerSave.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "company/books/MyCompany.h"
#include "company/problems/MyProblems.h"
#include "scenes/game/GameScene.h"
#include "screens/airplane/AirplanePanel.h"
#include "screens/game/GameUI.h"
#include "screens/pause/PauseMenu.h"
#include "sim/GameController.h"
#include "support/engine/UiDriver.h"
#include "support/game/TestGame.h"

namespace airline {
namespace {

namespace driver = ui::driver;

/// A game played through its screen, saved from the pause menu and continued from the main menu.
class ContinuedGame : public testing::Test {
protected:
    static PauseMenu& Pause() { return *GameUI::instance->pauseMenu; }

    void PlayAndPause(double seconds) {
        game.RunSeconds(seconds);
        driver::Press(engine::Key::Escape);
        game.RunSeconds(0.5);
    }

    /// Gives the balance of the saved game.
    Money Save() {
        driver::Click(*Pause().btnSaveInPause);
        EXPECT_TRUE(game.RunUntil([] { return Pause().panelSaved->IsShown(); }));
        game.RunSeconds(1);
        EXPECT_EQ(PlayerSave::GetString("game_money"), std::to_string(Hub().myMoney));
        return Hub().myMoney;
    }

    /// Runs the load to its end, where the overlay begins to lift.
    void Continue() {
        driver::Click(LocalizationManager::GetWord(text::kClose));
        game.RunSeconds(0.5);
        driver::Click(LocalizationManager::GetWord(text::kPauseToMenu));
        ASSERT_TRUE(game.RunUntil([this] { return Menu::instance && !IsCovered(); }));
        driver::Click(LocalizationManager::GetWord(text::kMenuContinue));
        ASSERT_TRUE(game.RunUntil([] { return !Menu::instance && GameController::instance; }));
        ASSERT_TRUE(game.RunUntil([] { return !Hub().isLoadingWait; }));
    }

    bool IsCovered() {
        return std::ranges::any_of(game.GetEngine().Root().Children(),
                                   [](const auto& child) { return child->name == Fade::kResource; });
    }

    TestGame game;
};

// The load takes seconds, and the world must not use them.
TEST_F(ContinuedGame, HasTheMoneyOfItsSaveAlsoWhenSavedAndContinuedAgain) {
    WorldData world = QuietWorld();
    world.company.problems = WorldData::Shipped().company.problems;
    game.Start(world, BuildGameScene);
    for (const auto& [from, to] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 4}}) game.Connect(from, to);
    for (const double played : {9.3, 6.7}) {
        SCOPED_TRACE(played);
        PlayAndPause(played);
        // A claim that runs out in the load is lost unseen.
        MyProblems::instance->AddProblem(problem_kind::kLostBaggage, 10'000, 40'000, 1, 2, 50);
        MyProblems::instance->ShowAllProblems();
        const auto& problems = MyProblems::instance->problems;
        (*std::ranges::find(problems, problem_kind::kLostBaggage, &Problem::id))->timer = 1;
        const Money saved = Save();
        Continue();
        EXPECT_EQ(Hub().myMoney, saved);
        EXPECT_EQ(GameUI::instance->textMyMoney->Text(), StringExtensions::ToUSD(saved));
    }
}

// A fare is a float in the save, and the field takes those that a float holds exactly.
TEST_F(ContinuedGame, KeepsAFareAtEitherEndOfTheField) {
    game.Start(QuietWorld(), BuildGameScene);
    const AirplanePtr airplane = game.Connect(0, 1);
    const auto fares = [] {
        std::vector<float> prices;
        for (const auto& [city, ticket] : Hub().myAirplanes.at(0)->tempValues.tickets)
            prices.push_back(ticket.previewPrice);
        return prices;
    };
    const auto openFares = [](const AirplanePtr& shown) -> auto& {
        GameUI::instance->OpenPanelAirplane(shown, false);
        driver::Click(LocalizationManager::GetWord(text::kFlightTickets));
        return AirplanePanel::instance->tickets->directions;
    };
    const std::array<std::string, 2> ends{"16777216", "-16777216"};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        driver::Type(*openFares(airplane)[i].inputTicket, ends[i]);
        game.RunFrames(1);
    }
    ASSERT_THAT(fares(), testing::ElementsAre(16'777'216.0f, -16'777'216.0f));
    GameUI::instance->ClearScreen();

    PlayAndPause(1);
    Save();
    Continue();
    EXPECT_THAT(fares(), testing::ElementsAre(16'777'216.0f, -16'777'216.0f));
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
    game.RunSeconds(1);
    // The field shows where the slider stands, and the row the price.
    const auto& shown = openFares(Hub().myAirplanes.at(0));
    for (const auto& [direction, price] : {std::pair{&shown[0], 16'777'216.0f}, {&shown[1], -16'777'216.0f}})
        EXPECT_EQ(direction->ticketsCurrent->Text(), "Your price - " + StringExtensions::ToUSD(price));
}

}  // namespace
}  // namespace airline
