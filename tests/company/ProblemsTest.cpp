/*
 * Checks the inbox of passenger claims and complaints, from the moment a problem is added to its
 * payment, trial, expiry or removal. Problems are added unseen, ShowAllProblems reveals them and
 * starts their time to answer, and the answer functions or the timer then end them. A court case
 * gathers the pending claims of one kind, so the same claim can be reached by several routes. The
 * tests mainly make sure that money, history and complaints are booked once whichever route is
 * taken.
 */
#include "company/CompanyTest.h"
#include "company/problems/Answers.h"
#include "company/problems/MyProblems.h"
#include "sim/TimeController.h"
#include "sim/passengers/RaitingPassangers.h"

namespace airline {
namespace {

using problem_kind::kLostBaggage;

// The two prices of a claim differ widely, so the balance alone tells which of them was charged.
constexpr Money kPayNow = 1000;
constexpr Money kInCourt = 30'000;

class Problems : public CompanyTest {
protected:
    void SetUp() override {
        world.company.problems = WorldData::Shipped().company.problems;
        game.Start(world);
        // Problems run on seconds. With the calendar stopped, nothing else moves money.
        TimeController::instance->speed = 0;
        Hub().myMoney = 0;
    }

    static MyProblems& Inbox() { return *MyProblems::instance; }

    // Returns the first match, or null if there is none. Problems about the same city but
    // different partner cities share both keys, so the earliest of them is found.
    static ProblemPtr Find(std::string_view kind, int cityId = 0) {
        for (const ProblemPtr& problem : Inbox().problems) {
            if (problem->id == kind && problem->cityId == cityId) return problem;
        }
        return nullptr;
    }

    // Gives a claim that can be answered at once. A chance to lose of 0 or 100 makes the outcome
    // of a trial certain.
    static ProblemPtr RevealedClaim(int cityId, int percentToLose, int passengers = 3) {
        Inbox().AddProblem(kLostBaggage, kPayNow, kInCourt, cityId, passengers, percentToLose);
        Inbox().ShowAllProblems();
        return Find(kLostBaggage, cityId);
    }

    // Lets the deadline pass in real seconds, which run on although the calendar stands still. It
    // may also be called on a claim that has already ended, to show that nothing more happens.
    void RunOut(const ProblemPtr& problem) {
        problem->timer = 0.1f;
        game.RunSeconds(0.2);
    }
};

// One way for a claim to end and what it must cost. The test cases fill the fields by position, so
// their order matters.
struct Ending {
    const char* name;
    int percentToLose;
    void (*end)(const ProblemPtr&);
    Money cost;
    /// The complaint that is sure to follow, if any.
    std::string_view complaint;
};

class ClaimEnding : public Problems, public testing::WithParamInterface<Ending> {};

void Pay(const ProblemPtr& claim) {
    answer::First(claim);
}
void Sue(const ProblemPtr& claim) {
    answer::Second(claim);
}
// The court tab works on the whole pending case, so the claim is ignored. The parameter is there
// to fit Ending::end.
void PayInCourtTab(const ProblemPtr& /*claim*/) {
    answer::PayCase(CourtCase::Pending(kLostBaggage));
}
void SueInCourtTab(const ProblemPtr& /*claim*/) {
    answer::TryCase(CourtCase::Pending(kLostBaggage));
}
void Ignore(const ProblemPtr& /*claim*/) {}

TEST_P(ClaimEnding, CostsMoneyOnce) {
    const ProblemPtr claim = RevealedClaim(0, GetParam().percentToLose);
    // Taken while the claim is still open, so that it can be used again after the claim has ended.
    const CourtCase stale = CourtCase::Pending(kLostBaggage);
    GetParam().end(claim);
    // For the ignored claim this is the ending itself. For the others it shows that the deadline
    // no longer counts.
    RunOut(claim);
    if (!GetParam().complaint.empty()) EXPECT_EQ(Find(GetParam().complaint)->count, 3);

    Inbox().ShowAllProblems();
    EXPECT_TRUE(CourtCase::Pending(kLostBaggage).problems.empty());
    // Every other way to settle the claim is tried once more, and none of them may change the
    // totals below.
    RunOut(claim);
    Pay(claim);
    Sue(claim);
    answer::PayCase(stale);
    answer::TryCase(stale);
    EXPECT_EQ(Hub().myMoney, -GetParam().cost);
    EXPECT_EQ(Company().Get_Lawyer(), GetParam().cost);
    EXPECT_EQ(Company().GetLawyerStatSum().valueCourt, GetParam().cost);
    // The three passengers are counted in the rating once, whatever the ending.
    EXPECT_EQ(RaitingPassangers::instance->raiting.all, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Each, ClaimEnding,
    testing::Values(Ending{"Paid", 50, Pay, kPayNow},
                    Ending{"Lost", 100, Sue, kInCourt, problem_kind::kPassengersWon},
                    Ending{"Won", 0, Sue, 0, problem_kind::kPassengersLost},
                    Ending{"PaidAsCase", 50, PayInCourtTab, kPayNow},
                    Ending{"LostAsCase", 100, SueInCourtTab, kInCourt, problem_kind::kPassengersWon},
                    Ending{"WonAsCase", 0, SueInCourtTab, 0, problem_kind::kPassengersLost},
                    Ending{"Ignored", 0, Ignore, kInCourt, problem_kind::kIgnoredClaim}),
    [](const auto& info) { return info.param.name; });

TEST_F(Problems, LikeOnesMergeAndWaitUnseenForTheWeeksEnd) {
    // Like claims add up their payments and passengers, 1 + 2, 10 + 20 and 2 + 3, but keep the
    // first one's chance to lose, 40.
    Inbox().AddProblem(kLostBaggage, 1, 10, 0, 2, 40);
    const float seconds = Find(kLostBaggage)->timer;
    Inbox().AddProblem(kLostBaggage, 2, 20, 0, 3, 60);
    // The two complaints about city 1 merge into one with count 8 and value 3. The one about city
    // 2 stays apart, which with the claim makes three problems. The unknown kind below adds none.
    for (const int otherCity : {1, 1, 2})
        Inbox().AddProblem(problem_kind::kDearTicket, 0, 4, 1.5f, otherCity);
    Inbox().AddProblem("unheard_of", 0, 1, 1.0f, -1);
    game.RunSeconds(1);
    game.SaveAndReload();

    ASSERT_EQ(Inbox().problems.size(), 3U);
    const Problem& claim = *Find(kLostBaggage);
    // The timer is unchanged after a second of play, since it does not run until the problem is
    // shown.
    EXPECT_EQ(std::tuple(claim.pay1, claim.pay2, claim.count, claim.percent, claim.timer, claim.isShow),
              std::tuple(3, 30, 5, 40, seconds, false));
    const ProblemPtr complaint = Find(problem_kind::kDearTicket);
    EXPECT_EQ(std::tuple(complaint->count, complaint->value, complaint->countWasAdded),
              std::tuple(8, 3.0f, 2));

    Inbox().ShowAllProblems();
    EXPECT_EQ(complaint->timer, 150);
    RunOut(complaint);
    EXPECT_TRUE(complaint->IsFree());
    EXPECT_EQ(Hub().myMoney, 0);
}

TEST_F(Problems, ACaseLeavesOutAClaimThatWasLostMeanwhileAndTheOneInItsSlot) {
    const ProblemPtr ignored = RevealedClaim(0, 100);
    RevealedClaim(1, 100);
    const CourtCase courtCase = CourtCase::Pending(kLostBaggage);
    RunOut(ignored);

    // The new claim takes the freed front slot and is already shown with time left. The case must
    // tell it from the claim that used to be there.
    Inbox().AddProblem(kLostBaggage, kPayNow, kInCourt, 2, 1, 100);
    const ProblemPtr successor = Inbox().problems.front();
    ASSERT_EQ(successor->cityId, 2);
    EXPECT_TRUE(successor->isShow);
    EXPECT_GE(successor->timer, 150);

    EXPECT_EQ(answer::PayCase(courtCase).count, 1);
    // The ignored claim cost its court price and the case paid only for city 1: 30,000 + 1000.
    EXPECT_EQ(Hub().myMoney, -kInCourt - kPayNow);
    EXPECT_TRUE(successor->IsInInbox());
}

TEST_F(Problems, DefaultsAddUpInTheHistoryAndATrialOverwritesIt) {
    const auto history = [] { return engine::ToJson(Inbox().history); };
    RunOut(RevealedClaim(0, 0));
    // The second default is booked without a notice, so the history reaches 60,000 while only one
    // notice is on the screen.
    MyProblems::SetNoticesOn(false);
    RunOut(RevealedClaim(0, 0));
    EXPECT_EQ(history(), R"([{"keyLang":"m_265","description":"m_270","count":2,"count2":0,"sum":60000}])");
    EXPECT_THAT(screen.notices, testing::ElementsAre(testing::HasSubstr("30,000.00$")));

    RevealedClaim(0, 0, 5);
    RevealedClaim(1, 100, 7);
    // One trial decides both claims: 5 passengers lose and 7 win. Its record replaces the earlier
    // count and sum instead of adding to them.
    answer::TryCase(CourtCase::Pending(kLostBaggage));
    game.SaveAndReload();
    EXPECT_EQ(history(), R"([{"keyLang":"m_265","description":"m_268","count":5,"count2":7,"sum":30000}])");
}

TEST_F(Problems, NobodyComplainsAboutAClaimWithoutPassengers) {
    RunOut(RevealedClaim(0, 0, 0));
    Pay(RevealedClaim(0, 0, 0));
    Sue(RevealedClaim(0, 0, 0));
    // Each of the three endings would otherwise leave a complaint behind, and that would keep a
    // slot in use.
    EXPECT_TRUE(std::ranges::all_of(Inbox().problems, &Problem::IsFree));
}

TEST_F(Problems, ClearingDropsWhatIsListedUnpaid) {
    const ProblemPtr listed = RevealedClaim(0, 100);
    const ProblemPtr filteredOut = RevealedClaim(1, 100);
    // Only the problems passed in are removed, and without any charge. One that a filter hides
    // from the list has to survive.
    Inbox().Clear({listed});
    EXPECT_THAT(Inbox().problems, testing::ElementsAre(filteredOut));
    EXPECT_EQ(Hub().myMoney, 0);
}

TEST_F(Problems, AStormPenaltyIsPaidOnce) {
    City& city = Hub().CityAt(0);
    city.saved.penalityHuricane = true;
    city.sumPenalityForDeleteRoad = 777;
    answer::PayStormPenalty(city);
    answer::PayStormPenalty(city);
    EXPECT_EQ(Hub().myMoney, -777);
    EXPECT_EQ(Company().GetLawyerStatSum().valuePenalityDeleteRoad, 777);
}

}  // namespace
}  // namespace airline
