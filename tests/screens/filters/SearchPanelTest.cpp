/*
 * Types awkward texts into the searches of the problems, cities and routes lists and checks that
 * rows are hidden and brought back while the game itself stays the same. Lists() describes each
 * list by functions that look up its panel when called, so one loop serves all three. Now() takes
 * a snapshot of money, problems, routes and clock, which is compared after every search and again
 * after a save and a restart. The set-up and two quick routes make sure that no list starts out
 * empty.
 */
#include "app/save/PlayerSaveFile.h"
#include "company/problems/MyProblems.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "screens/cities/AllCities.h"
#include "screens/filters/SearchPanel.h"
#include "screens/pause/PauseMenu.h"
#include "screens/problems/ProblemUIItem.h"
#include "screens/problems/ProblemsPanel.h"
#include "screens/routes/MyRoutes.h"
#include "support/game/GameScreenTest.h"
#include "support/game/QuickRoutes.h"

namespace airline {
namespace {

/// A list's search only ever filters its rows, whatever it is given.
class SearchPanelTest : public GameScreenTest {
protected:
    /// A list of the rail, with its search and the number of rows that it shows.
    struct List {
        // Search and count are functions, not references, so they reach the panel that exists at
        // the time of the call.
        MainPanel which;
        std::function<SearchPanel&()> search;
        std::function<int()> shown;
    };

    /// What the game holds that no search may change.
    struct World {
        Money money;
        std::size_t problems, routes;
        float timeScale, speed;
        bool paused;

        // Compares every member, the floats exactly. That suits values which must not have been
        // touched at all.
        bool operator==(const World&) const = default;
        // GoogleTest finds this by its name and prints both worlds with it when a comparison
        // fails.
        friend void PrintTo(const World& world, std::ostream* out) {
            *out << fmt::format("{}$, {} problems, {} routes, time scale {}, speed {}, paused {}",
                                world.money, world.problems, world.routes, world.timeScale, world.speed,
                                world.paused);
        }
    };

    // Adds one claim and one complaint, and reveals them so that the problems list has two rows.
    void SetUp() override {
        GameScreenTest::SetUp();
        MyProblems& inbox = *MyProblems::instance;
        inbox.AddProblem(problem_kind::kLostBaggage, 10'000, 30'000, CityOf("RIX").id, 3, 50);
        inbox.AddProblem(problem_kind::kFullTerminal, CityOf("VNO").id, 12, 2.5f, -1);
        inbox.ShowAllProblems();
    }

    static World Now() {
        return {Hub().myMoney,
                MyProblems::instance->problems.size(),
                Hub().roads.size(),
                engine::Time::Scale(),
                TimeController::instance->speed,
                GameUI::instance->pauseMenu->panelPause->IsShown()};
    }

    static std::vector<List> Lists() {
        // Null entries are skipped before the check reads them. The check is a parameter because
        // problem rows are hidden through their parent element, while cities and routes are hidden
        // by deactivating their object.
        const auto count = [](const auto& rows, const auto& isShown) {
            return static_cast<int>(
                std::ranges::count_if(rows, [&](const auto& row) { return row && isShown(*row); }));
        };
        const auto active = [](const engine::Component& row) { return row.Owner().IsActive(); };
        return {
            {MainPanel::Problems, []() -> SearchPanel& { return *ProblemsPanel::instance->searchPanel; },
             [=] {
                 // The closure holds its own copy of the counting lambda, since it is called after
                 // Lists() has returned.
                 return count(ProblemsPanel::instance->listItems,
                              [](const ProblemUIItem& row) { return row.parent->IsShown(); });
             }},
            {MainPanel::Cities, []() -> SearchPanel& { return *AllCities::instance->searchPanel; },
             [=] { return count(AllCities::instance->citiesItems, active); }},
            {MainPanel::Routes, []() -> SearchPanel& { return *MyRoutes::instance->searchPanel; },
             [=] { return count(MyRoutes::instance->listItems, active); }},
        };
    }

    /// A character at a time, each in a frame of its own, as a keyboard types.
    void TypeByCharacters(ui::TextField& field, std::string_view text) {
        // The click gives the field the focus; the characters below go to the input as a whole and
        // not to a particular field.
        driver::Click(field);
        while (!text.empty()) {
            std::size_t length = 1;
            while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0U) == 0x80U)
                ++length;
            engine::Use<engine::Input>().Type(std::string(text.substr(0, length)));
            game.RunFrames(1);
            text.remove_prefix(length);
        }
        game.RunFrames(1);
    }

    // Saving is asked for until it is accepted, then awaited, and only then is the game restarted.
    // A failed ASSERT leaves just this helper, not the test that called it.
    void SaveAndContinue() {
        ASSERT_TRUE(game.RunUntil([] { return GameUI::instance->BtnSave(false); }));
        ASSERT_TRUE(
            game.RunUntil([] { return PlayerSaveFile::saveState == PlayerSaveFile::SaveState::Saved; }));
        game.Restart();
        // The base set-up is named explicitly: the override above would add its two problems once
        // more to the loaded ones.
        GameScreenTest::SetUp();
    }
};

TEST_F(SearchPanelTest, ClearingASearchBringsBackEveryRowAndChangesNothingElse) {
    QuickAirplaneOnRoute(CityOf("RIX"), CityOf("VNO"));
    QuickAirplaneOnRoute(CityOf("MAD"), CityOf("JFK"));
    // A symbol followed by a variation selector, which shows nothing by itself.
    const std::string airplane = "\u2708\uFE0F";
    const std::string accented = "Rix\u0301";
    // Three emoji held together by zero-width joiners: one picture on the screen, but five
    // characters and so five frames of typing.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    const std::string endless(300, 'r');
    // Taken before any panel opens, so an effect of the opening on the clock or the pause menu
    // would count as a difference too.
    const World before = Now();

    for (const List& list : Lists()) {
        Open(list.which);
        // Rows may take some frames to appear, and their number is only worth remembering once
        // there are some.
        ASSERT_TRUE(game.RunUntil([&] { return list.shown() > 0; }, 5)) << static_cast<int>(list.which);
        const int rows = list.shown();
        for (const std::string& text : {airplane, accented, family, std::string("zzzz"), endless}) {
            SearchPanel& search = list.search();
            TypeByCharacters(*search.field, text);
            EXPECT_EQ(list.shown(), 0) << text;
            driver::Click(*search.btnClear);
            game.RunFrames(2);
            EXPECT_EQ(list.shown(), rows) << text;
            EXPECT_EQ(Now(), before) << text;
        }
        // Reopening must show the same number of rows, so no search text may linger from the last
        // round.
        GameUI::instance->CloseMainPanels();
        Open(list.which);
        EXPECT_EQ(list.shown(), rows);
    }

    SaveAndContinue();
    EXPECT_EQ(Now(), before);
    Open(MainPanel::Problems);
    // The first list is that of the problems. Two rows mean that both came back from the save and
    // neither was doubled.
    EXPECT_EQ(Lists().front().shown(), 2);
}

}  // namespace
}  // namespace airline
