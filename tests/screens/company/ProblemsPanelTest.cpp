/*
 * Drives the problems panel through its buttons, tabs, links and filters, and checks the rows,
 * notes and money that result. The tests put problems into the inbox with Claim, Complain or
 * AddProblem, reveal them with ShowAllProblems, and then act on the panel through the driver.
 * Balances are compared with the fixed starting sum, which shows what an answer cost and also that
 * nothing else was paid. When the inbox changes while the panel is open, a few frames must run
 * before the rows are read again.
 */
#include "company/problems/MyProblems.h"
#include "screens/filters/FilterContinent.h"
#include "screens/filters/FilterDropdown.h"
#include "screens/filters/FiltersAirplaneLevelUI.h"
#include "screens/filters/SearchPanel.h"
#include "screens/problems/ProblemUIItem.h"
#include "screens/problems/ProblemsPanel.h"
#include "support/game/GameScreenTest.h"

namespace airline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ProblemsPanelTest : public GameScreenTest {
protected:
    static constexpr Money kBalance = 1'000'000;
    static constexpr Money kSettlement = 10'000;
    static constexpr Money kVerdict = 30'000;

    // The base set-up comes first, so that kBalance is the sum the test really starts from.
    void SetUp() override {
        GameScreenTest::SetUp();
        Hub().myMoney = kBalance;
    }

    static ProblemsPanel& Panel() { return *ProblemsPanel::instance; }
    static MyProblems& Inbox() { return *MyProblems::instance; }
    // The index counts the hidden rows too, which Listed() leaves out, so the two agree only while
    // every row is on show. An index past the end throws.
    static ProblemUIItem& Row(int index) { return *Panel().listItems.at(index); }

    // Each claim stands for 3 passengers. A chance of 100 makes a court case a certain loss and 0
    // a certain win, so no test depends on luck.
    static void Claim(std::string_view code, int chanceOfLosing = 100) {
        Inbox().AddProblem(problem_kind::kLostBaggage, kSettlement, kVerdict, CityOf(code).id, 3,
                           chanceOfLosing);
    }

    // Adds 12 complaints with a rating of 2.5 and no money at stake. The subject is the id of a
    // second city for kinds that concern two, and -1 stands for none.
    static void Complain(std::string_view kind, std::string_view code, int subject = -1) {
        Inbox().AddProblem(kind, CityOf(code).id, 12, 2.5f, subject);
    }

    void RevealAndOpen() {
        Inbox().ShowAllProblems();
        Open(MainPanel::Problems);
    }

    /// The airports of the rows on show.
    static std::vector<std::string> Listed() {
        // Codes come in the order of the rows, and a city with two problems on show appears twice.
        // Null entries are skipped before their parent is read.
        std::vector<std::string> codes;
        for (const auto& row : Panel().listItems) {
            if (row && row->parent->IsShown())
                codes.push_back(Hub().CityAt(row->problem->cityId).airportCode);
        }
        return codes;
    }
};

// Makes one problem of every kind, so that each text template is filled in at least once.
TEST_F(ProblemsPanelTest, EveryKindHasARowWithNothingLeftToFillIn) {
    Claim("RIX");
    Inbox().AddProblem(problem_kind::kEmergency, kSettlement, kVerdict, CityOf("LHR").id, 80, 50);
    // The first two kinds are the claims added above, so the loop starts at the third and adds the
    // rest as complaints.
    for (const std::string_view kind : std::span(problem_kind::kAll).subspan(2))
        Complain(kind, "JFK", CityOf("SIN").id);
    // The loop has already added this kind for the same two cities, so this one joins that row and
    // the row count stays at one per kind. The joined row shows 12 + 3 = 15 complaints and the
    // plain mean of the ratings, (2.5 + 1.0) / 2 = 1.75.
    Inbox().AddProblem(problem_kind::kLongWait, CityOf("JFK").id, 3, 1.0f, CityOf("SIN").id);
    Inbox().ShowAllProblems();
    EXPECT_TRUE(Panel().badge->IsShown());
    Open(MainPanel::Problems);

    EXPECT_FALSE(Panel().badge->IsShown());
    ASSERT_EQ(Panel().listItems.size(), problem_kind::kAll.size());
    for (const auto& row : Panel().listItems) {
        // A brace still in the text would be a placeholder that no value has replaced.
        EXPECT_THAT(row->text->Text(), testing::Not(HasSubstr("{")));
        EXPECT_EQ(row->btn2->IsShown(), row->problem->IsClaim());
    }
    EXPECT_TRUE(driver::Shows("has charged 12.00$"));
    EXPECT_TRUE(driver::Shows("Complaints: 15. Average rating: 1.75."));
    EXPECT_TRUE(driver::Shows("between New York (United States) and Singapore (Singapore)"));
    ExpectTidy("problems");

    driver::ClickLink(*Row(0).text, "city_0");
    EXPECT_EQ(GameUI::instance->currentCity, &CityOf("RIX"));
}

// An answered row keeps its place and changes its text, which is why the indexes 0 to 2 hold
// through all three clicks.
TEST_F(ProblemsPanelTest, AnAnsweredRowTellsItsOutcomeAndIsGoneNextTime) {
    Claim("RIX");
    Claim("VNO", 100);
    Claim("LHR", 0);
    RevealAndOpen();
    // The first button pays the settlement and the second goes to court. RIX is paid, VNO is lost
    // at a chance of 100 and LHR is won at 0.
    driver::Click(*Row(0).btn1);
    driver::Click(*Row(1).btn2);
    driver::Click(*Row(2).btn2);

    EXPECT_THAT(Row(0).text->Text(), HasSubstr("The claim is paid"));
    EXPECT_THAT(Row(1).text->Text(), HasSubstr("You paid 30,000.00$"));
    EXPECT_THAT(Row(2).text->Text(), HasSubstr("The court dismissed the claim"));
    EXPECT_FALSE(driver::Find("Pay the claim"));
    EXPECT_TRUE(driver::Shows("lost their case against the airline"));
    // 1,000,000 - 10,000 - 30,000 = 960,000; the dismissed claim costs nothing.
    EXPECT_EQ(Hub().myMoney, kBalance - kSettlement - kVerdict);
    ExpectTidy("problems-answered");

    // Leaving for the other tab and coming back counts as a new opening, which drops the answered
    // rows.
    driver::Click("Court");
    EXPECT_TRUE(driver::Find("There are no cases."));
    driver::Click("Inbox");
    EXPECT_FALSE(driver::Shows("The claim is paid"));
}

TEST_F(ProblemsPanelTest, TheClearButtonLeavesAnAnswerToBeReadUntilTheNextOpening) {
    Claim("RIX");
    Claim("VNO");
    RevealAndOpen();
    driver::Click(*Row(0).btn1);
    driver::Click("Clear the list");
    EXPECT_THAT(Listed(), ElementsAre("RIX"));
    EXPECT_TRUE(driver::Shows("The claim is paid"));

    Panel().Close();
    Open(MainPanel::Problems);
    EXPECT_THAT(Listed(), IsEmpty());
    // Only the RIX settlement was paid. Clearing away the open VNO claim took no money at that
    // moment.
    EXPECT_EQ(Hub().myMoney, kBalance - kSettlement);
}

TEST_F(ProblemsPanelTest, TheOpenInboxFollowsItsProblems) {
    Open(MainPanel::Problems);
    EXPECT_TRUE(Panel().noteNoProblems->IsShown());

    Claim("RIX");
    Complain(problem_kind::kFullTerminal, "VNO");
    Inbox().ShowAllProblems();
    // A second claim of the same kind and city joins the first, so RIX stays one row and asks for
    // 2 x 10,000.
    Claim("RIX");
    game.RunFrames(2);
    EXPECT_THAT(Listed(), ElementsAre("RIX", "VNO"));
    EXPECT_TRUE(driver::Shows("asking for 20,000.00$"));

    // Only the complaint offers this button, so the click can't hit the claim.
    driver::Click("Dismiss");
    driver::Click("Notify me of lost cases");
    // Running out of time loses the claim unanswered, at the verdict of both joined claims: 2 x
    // 30,000. With the notice switched off by the click above, the row goes without telling its
    // outcome.
    Row(0).problem->timer = 0;
    game.RunFrames(2);
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_EQ(Hub().myMoney, kBalance - 2 * kVerdict);
    EXPECT_FALSE(driver::Shows("The court ruled"));
}

// Narrows five problems step by step: the level filter leaves three, the kind two and the search
// one. Clearing then may remove only that one.
TEST_F(ProblemsPanelTest, FiltersCombineAndTheClearButtonSparesWhatTheyHide) {
    for (const char* code : {"RIX", "VNO", "LHR", "JFK"}) Claim(code);
    Complain(problem_kind::kFullTerminal, "RIX");
    RevealAndOpen();

    driver::Click(*Panel().citiesLevelFilter->toggles.at(4));
    EXPECT_THAT(Listed(), ElementsAre("RIX", "VNO", "RIX"));
    driver::Click(*Panel().filterDropdown->button);
    driver::Click("Lost baggage");
    EXPECT_THAT(Listed(), ElementsAre("RIX", "VNO"));
    // The search looks at the city's name, not only at its code, and ignores case: "viln" finds
    // VNO.
    driver::Type(*Panel().searchPanel->field, "viln");
    EXPECT_THAT(Listed(), ElementsAre("VNO"));

    driver::Click("Clear the list");
    driver::Click(*Panel().searchPanel->btnClear);
    // The second click on the same toggle lifts the level filter. The kind filter stays on, so RIX
    // is listed once below, without its complaint.
    driver::Click(*Panel().citiesLevelFilter->toggles.at(4));
    driver::Click(*Panel().filterContinent->activePanel.at(1));
    EXPECT_THAT(Listed(), ElementsAre("RIX", "LHR"));
    // Five problems less the VNO claim; the hidden ones were spared.
    EXPECT_EQ(Inbox().problems.size(), 4);
    EXPECT_EQ(Hub().myMoney, kBalance);
}

TEST_F(ProblemsPanelTest, AnEmptyInboxAndOneThatTheFiltersEmptyEachHaveTheirOwnNote) {
    // Whether the empty inbox's note shows, and whether the note of a search that finds nothing does.
    const auto notes = [this] {
        // The frame lets the notes catch up with the last click or typed text before they are
        // read.
        game.RunFrames(1);
        return std::pair(driver::Shows("Nothing to answer."), driver::Shows("No problem matches."));
    };
    Claim("RIX");
    Claim("VNO");
    RevealAndOpen();
    driver::Type(*Panel().searchPanel->field, "zzzz");
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_EQ(notes(), std::pair(false, true));

    driver::Click(*Panel().searchPanel->btnClear);
    EXPECT_THAT(Listed(), ElementsAre("RIX", "VNO"));
    EXPECT_EQ(notes(), std::pair(false, false));

    // With nothing left, a search that finds nothing must not hint that something is there.
    driver::Click("Clear the list");
    driver::Type(*Panel().searchPanel->field, "zzzz");
    EXPECT_EQ(notes(), std::pair(true, false));

    // Nor may the row of a complaint that was dismissed.
    driver::Click(*Panel().searchPanel->btnClear);
    Complain(problem_kind::kDearTicket, "RIX", CityOf("VNO").id);
    Inbox().ShowAllProblems();
    game.RunFrames(2);
    ASSERT_THAT(Listed(), ElementsAre("RIX"));
    driver::Click("Dismiss");
    EXPECT_EQ(notes(), std::pair(true, false));
}

// Claims of one kind share a court row, whose totals shrink as single claims are decided.
TEST_F(ProblemsPanelTest, ACourtRowAsksOnlyForTheClaimsThatAreStillOpen) {
    for (const char* code : {"RIX", "VNO", "LHR"}) Claim(code);
    Inbox().AddProblem(problem_kind::kEmergency, kSettlement, kVerdict, CityOf("JFK").id, 80, 0);
    RevealAndOpen();
    driver::Click("Court");
    // Three claims of 3 passengers and 10,000 each.
    EXPECT_TRUE(driver::Find("Passengers: 9. They are asking for 30,000.00$."));

    driver::Click("Go to court");
    EXPECT_TRUE(driver::Find("Emergency landings Won against 80 passengers and lost to 0. Paid 0.00$"));

    // The front problem is the RIX claim, added first. It is lost at 30,000 and leaves two claims,
    // so 6 passengers ask for 20,000.
    Inbox().problems.front()->timer = 0;
    game.RunFrames(2);
    EXPECT_TRUE(driver::Find("Passengers: 6. They are asking for 20,000.00$."));
    EXPECT_TRUE(driver::Find("Lost baggage Claims lost unanswered: 1. Paid 30,000.00$"));
    ExpectTidy("court");
    driver::Click("Pay them all");
    EXPECT_TRUE(driver::Find("Lost baggage Claims settled out of court: 2. Paid 20,000.00$"));
    // One verdict and two settlements: 1,000,000 - 30,000 - 20,000 = 950,000.
    EXPECT_EQ(Hub().myMoney, kBalance - kVerdict - 2 * kSettlement);
}

}  // namespace
}  // namespace airline
