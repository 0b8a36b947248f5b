/*
 * Settles claims against the company, one by one from the inbox or all of a kind as a court case.
 * Both ways go through PayNow or GoToCourt, which end in Close: it takes the penalty, lets the
 * claimants give their scores and settles the claim. A case also leaves its result in the history
 * of its kind. Callers hold shared pointers to the claims, because the complaints that follow can
 * change the list in MyProblems meanwhile.
 */
#include "company/problems/Answers.h"

#include "app/text/Keys.h"
#include "company/books/MyCompany.h"
#include "company/problems/MyProblems.h"
#include "engine/math/Checked.h"
#include "engine/math/Random.h"
#include "sim/Lists.h"
#include "sim/Presenter.h"
#include "sim/city/City.h"
#include "sim/passengers/Scores.h"

namespace airline {
namespace {

using Button = ProblemTemplate::TypeBtn;
using Outcome = ProblemTemplate::Outcome;

/// How the claimants take an outcome: the range of their scores, and the complaint that follows.
struct Reaction {
    // Both ends can be drawn.
    int lowest = 0;
    int highest = 0;
    std::string_view complaint;
};

constexpr Reaction kToPayment{2, 4, problem_kind::kPaidClaim};
// Victory and defeat are the claimants' own, so this one goes with a case that the company loses.
constexpr Reaction kToVictory{1, 2, problem_kind::kPassengersWon};
constexpr Reaction kToDefeat{0, 0, problem_kind::kPassengersLost};

// Gives one score for each claimant. The claim is settled last, so it is still open while the
// complaint is raised and its place in the list cannot be reused for that.
void Close(Problem& claim, Money cost, const Reaction& reaction) {
    PayPenalty(&MyCompany::LawyerStat::valueCourt, cost);
    Scores scores;
    for (std::int64_t i = 0; i < claim.count; ++i)
        scores.Give(engine::Random::Range(reaction.lowest, reaction.highest + 1));
    scores.ComplainIfPoor(reaction.complaint, claim.cityId, -1);
    claim.Settle();
}

Outcome PayNow(Problem& claim) {
    Close(claim, claim.pay1, kToPayment);
    return Outcome::kPaid;
}

Outcome GoToCourt(Problem& claim) {
    // The percent is the company's risk: at 40, the draws from 0 to 39 lose. A lost case costs
    // pay2, a won one nothing.
    const bool isLost = engine::Random::Range(0, 100) < claim.percent;
    Close(claim, isLost ? claim.pay2 : 0, isLost ? kToVictory : kToDefeat);
    return isLost ? Outcome::kLost : Outcome::kWon;
}

// Gives a copy, as a pointer into the history could dangle once another entry is added. A kind
// without an entry gets a blank one.
ProblemHistory LastOutcome(const ProblemTemplate& kind) {
    const ProblemHistory* entry = MyProblems::instance->FindHistory(kind);
    return entry ? *entry : ProblemHistory{.keyLang = kind.keyLangForHistory};
}

// Replaces the entry of the kind, unlike MyProblems::RecordDefault, which adds to it.
void Record(const ProblemTemplate& kind, const ProblemHistory& outcome) {
    ProblemHistory* entry = MyProblems::instance->FindHistory(kind);
    (entry ? *entry : MyProblems::instance->history.emplace_back()) = outcome;
    Presenter::Current().UpdateMyMoney();
}

}  // namespace

CourtCase CourtCase::Pending(std::string_view kindId) {
    CourtCase pending{.kind = MyProblems::instance->GetTemplate(kindId)};
    // An unknown kind gives a case with a null kind and no claims. PayCase and TryCase need one
    // with a kind.
    if (!pending.kind) return pending;
    for (const ProblemPtr& problem : MyProblems::instance->problems) {
        if (problem->id == kindId && problem->isShowCourt) pending.problems.push_back(problem);
    }
    return pending;
}

std::vector<ProblemPtr> CourtCase::Open() const {
    std::vector<ProblemPtr> open = problems;
    std::erase_if(open, [](const ProblemPtr& problem) { return problem->IsFree(); });
    return open;
}

int CourtCase::Passengers() const {
    return SumOf(Open(), &Problem::count);
}

Money CourtCase::Pay1() const {
    return SumOf(Open(), &Problem::pay1);
}

Money CourtCase::Pay2() const {
    return SumOf(Open(), &Problem::pay2);
}

// Hides the problem whatever the button means. Without an outcome, nothing was paid.
std::optional<Outcome> answer::First(ProblemPtr problem) {
    const ProblemTemplate* kind = MyProblems::instance->GetTemplate(problem->id);
    problem->isShow = false;
    if (!kind || kind->typeBtn1 != Button::Yes) return std::nullopt;
    const Outcome outcome = PayNow(*problem);
    Presenter::Current().UpdateMyMoney();
    return outcome;
}

std::optional<Outcome> answer::Second(ProblemPtr problem) {
    const ProblemTemplate* kind = MyProblems::instance->GetTemplate(problem->id);
    problem->isShow = false;
    std::optional<Outcome> outcome;
    if (kind && kind->typeBtn2 == Button::Random) {
        outcome = GoToCourt(*problem);
    } else if (kind && kind->typeBtn2 == Button::No) {
        // Refusing costs the full pay2 at once, but no scores are given and no outcome is
        // reported.
        PayPenalty(&MyCompany::LawyerStat::valueCourt, problem->pay2);
        problem->Settle();
    }
    Presenter::Current().UpdateMyMoney();
    return outcome;
}

ProblemHistory answer::PayCase(const CourtCase& courtCase) {
    const std::vector<ProblemPtr> claims = courtCase.Open();
    ProblemHistory outcome = LastOutcome(*courtCase.kind);
    if (claims.empty()) return outcome;

    outcome.description = text::kCaseSettled;
    outcome.count = engine::Count(claims);
    // Has to be summed before the claims are paid, because Pay1 counts open ones only and would
    // then give 0.
    outcome.sum = courtCase.Pay1();
    for (const ProblemPtr& claim : claims) PayNow(*claim);
    Record(*courtCase.kind, outcome);
    return outcome;
}

// Each claim gets a trial of its own. If one with 30 passengers and a pay2 of 5,000 is lost and
// one with 20 is won, count2 is 30, count is 20 and sum is 5,000. Both figures are read after the
// claim is settled, so settling must leave them in place.
ProblemHistory answer::TryCase(const CourtCase& courtCase) {
    const std::vector<ProblemPtr> claims = courtCase.Open();
    if (claims.empty()) return LastOutcome(*courtCase.kind);

    ProblemHistory outcome{.keyLang = courtCase.kind->keyLangForHistory, .description = text::kCaseJudged};
    for (const ProblemPtr& claim : claims) {
        const bool isLost = GoToCourt(*claim) == Outcome::kLost;
        engine::AddTo(isLost ? outcome.count2 : outcome.count, claim->count);
        if (isLost) engine::AddTo(outcome.sum, claim->pay2);
    }
    Record(*courtCase.kind, outcome);
    return outcome;
}

void answer::PayStormPenalty(City& city) {
    // The flag is cleared after payment, so a second call charges nothing.
    if (!city.saved.penalityHuricane) return;
    PayPenalty(&MyCompany::LawyerStat::valuePenalityDeleteRoad, city.sumPenalityForDeleteRoad);
    city.saved.penalityHuricane = false;
    Presenter::Current().UpdateMyMoney();
}

}  // namespace airline
