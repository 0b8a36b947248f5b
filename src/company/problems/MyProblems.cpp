/*
 * Keeps the list of the player's problems, from the first report to the deadline, the save and the
 * load. Claims carry payments and a running deadline, while complaints just gather until they are
 * shown. Repeated reports are merged into the open problem they match, and a finished record is
 * marked free so that Store can put a new one in its place. Update counts down what is in the
 * inbox, and a claim left unanswered there goes to BadNews, which charges the company. Screens
 * follow along through the signals.
 */
#include "company/problems/MyProblems.h"

#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "app/text/StringExtensions.h"
#include "company/books/MyCompany.h"
#include "company/market/Deals.h"
#include "engine/math/Checked.h"
#include "engine/scene/Time.h"
#include "sim/GameController.h"
#include "sim/Presenter.h"
#include "sim/passengers/Scores.h"
#include "sim/save/Records.h"
#include "sim/save/SaveSnapshot.h"

namespace airline {
namespace {

constexpr auto kProblemsKey = "_problems";
constexpr auto kHistoryKey = "_problems_history";
constexpr auto kNoticesOffKey = "_toogle_problem";
constexpr float kComplaintSeconds = 150;
constexpr int kSumStep = 100;
/// Each of them gives a score when the claim ends, so a saved count must not be endless.
constexpr int kMostClaimants = 10'000'000;

// Gives the first match, or null.
ProblemPtr FindIn(const std::vector<ProblemPtr>& problems, const auto& matches) {
    const auto found =
        std::ranges::find_if(problems, [&](const ProblemPtr& problem) { return matches(*problem); });
    return found == problems.end() ? nullptr : *found;
}

/// A complaint about a fare names the other end of the route, and one about an old airplane an airplane that
/// is or was of the fleet. No other problem names anything there.
bool NamesWhatItShould(const Problem& problem) {
    const int other = problem.cityOrAirplaneId;
    if (problem.id == problem_kind::kDearTicket) return Hub().GetCityById(other) != nullptr;
    if (problem.id == problem_kind::kOldAirplane) return other >= 0 && other < deal::kIdLimit;
    return other == Problem::kNoSecondId;
}

bool HasSoundFigures(const Problem& problem) {
    if (!Hub().GetCityById(problem.cityId) || !NamesWhatItShould(problem)) return false;
    // The limits on size and payments apply to claims alone; a complaint may have grown beyond
    // them.
    return !problem.IsClaim() || (problem.count <= kMostClaimants && problem.pay1 >= 0 && problem.pay2 >= 0);
}

}  // namespace

ProblemPtr MyProblems::GetFreeProblem() const {
    return FindIn(problems, [](const Problem& problem) { return problem.IsFree(); });
}

// Points into the templates, so the result holds only as long as that list is unchanged.
const ProblemTemplate* MyProblems::GetTemplate(std::string_view id) const {
    const auto found = std::ranges::find(templates, id, &ProblemTemplate::id);
    return found == templates.end() ? nullptr : &*found;
}

// Matches by the history key, not by the id, so kinds that share a key share one entry.
ProblemHistory* MyProblems::FindHistory(const ProblemTemplate& kind) {
    const auto found = std::ranges::find(history, kind.keyLangForHistory, &ProblemHistory::keyLang);
    return found == history.end() ? nullptr : &*found;
}

// Claims of the same kind and city become one. If 10 passengers asking 20,000 are joined by 5
// asking 8,000, the claim stands at 15 and 28,000, while its deadline and percent stay as first
// drawn. An unknown kind is ignored.
void MyProblems::AddProblem(std::string_view id, Money pay1, Money pay2, int idCity, int count, int percent) {
    if (!GetTemplate(id)) return;
    if (const ProblemPtr same =
            FindIn(problems, [&](const Problem& open) { return open.id == id && open.cityId == idCity; })) {
        engine::AddTo(same->pay1, pay1);
        engine::AddTo(same->pay2, pay2);
        engine::AddTo(same->count, count);
        engine::AddTo(same->countWasAdded, 1);
        return;
    }
    // Asked before Store, which may fill the free place. A new claim gets a longer deadline when
    // there is one.
    const int seconds = GetFreeProblem() ? rndBrell.NextInt(150, 300) : rndBrell.NextInt(100, 200);
    createProblem = Store({.id = std::string(id),
                           .cityId = idCity,
                           .pay1 = pay1,
                           .pay2 = pay2,
                           .timer = static_cast<float>(seconds),
                           .count = count,
                           .percent = percent});
}

// This one files complaints. They are merged only when the second city or airplane matches too,
// and have no timer until ShowAllProblems gives them one.
void MyProblems::AddProblem(std::string_view id, int idCity, int count, float value,
                            int airplaneOrSecondCity) {
    if (!GetTemplate(id)) return;
    if (const ProblemPtr same = FindIn(problems, [&](const Problem& open) {
            return open.cityId == idCity && open.cityOrAirplaneId == airplaneOrSecondCity && open.id == id;
        })) {
        same->value += value;
        // A dismissed complaint goes on gathering for the rest of the game, in 64 bits.
        engine::AddTo(same->count, count);
        engine::AddTo(same->countWasAdded, 1);
        return;
    }
    const ProblemPtr problem = Store({.id = std::string(id),
                                      .cityId = idCity,
                                      .timer = Problem::kNoTimer,
                                      .count = count,
                                      .value = value,
                                      .cityOrAirplaneId = airplaneOrSecondCity});
    // These two go straight to the inbox and are announced by the next Update; other complaints
    // wait for ShowAllProblems.
    if (id == problem_kind::kPassengersWon || id == problem_kind::kPassengersLost) {
        problem->isShow = true;
        createProblem = problem;
    }
}

// The first payment is rounded as a total, the second for each passenger. With 10 passengers, a
// draw of 1,500 makes pay1 15,000, and one of 2,400 makes pay2 24,000. The count becomes Money
// before it is multiplied, so that the product is not worked out as an int.
void MyProblems::Add(std::string_view key, int count, int id) {
    const Money pay1 = StringExtensions::Round(Money{count} * rndBrell.NextInt(1000, 5000), kSumStep);
    const Money pay2 = Money{count} * StringExtensions::Round(rndBrell.NextInt(2400, 7800), kSumStep);
    AddProblem(key, pay1, pay2, id, count, rndBrell.NextInt(40, 60));
}

ProblemPtr MyProblems::Store(Problem problem) {
    auto record = std::make_shared<Problem>(std::move(problem));
    const auto slot = std::ranges::find_if(problems, &Problem::IsFree);
    if (slot == problems.end()) return problems.emplace_back(record);
    // A new problem takes over the visibility of the record it replaces. The old record itself is
    // not overwritten, so whoever still holds a pointer to it keeps the finished problem.
    record->isShow = (*slot)->isShow;
    record->isShowCourt = (*slot)->isShowCourt;
    return *slot = record;
}

void MyProblems::Update() {
    // A claim waits for the end of the load as the calendar does, or a continued game could lose it unseen.
    if (Hub().isLoadingWait) return;
    // By index: a lost claim raises a complaint.
    for (std::size_t i = 0; i < problems.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Problem& problem = *problems[i];
        // Time runs only in the inbox. Complaints that have no timer are passed over here and do
        // not expire.
        if (!problem.IsInInbox() || problem.timer <= Problem::kNoTimer) continue;
        problem.timer -= engine::Time::Delta();
        if (problem.timer >= 0) continue;
        if (problem.IsClaim()) {
            BadNews(problems[i]);
        } else {
            problem.id = Problem::kFree;
            problem.isShow = false;
            expired.Emit(problems[i]);
        }
    }
    // The field is emptied before the signal goes out, so a problem that a listener adds is kept
    // for the next update. One that has left the inbox by now is not announced.
    if (const ProblemPtr fresh = std::exchange(createProblem, nullptr); fresh && fresh->IsInInbox()) {
        appeared.Emit(fresh);
    }
}

// Runs when the deadline of a claim has passed. The company pays pay2, as after a lost trial, and
// the claimants give poor scores. Turning notices off suppresses only the report at the end, not
// the charge, the history or the expired signal.
void MyProblems::BadNews(ProblemPtr problem) {
    const ProblemTemplate* kind = GetTemplate(problem->id);
    if (!kind) return;

    Scores scores;
    for (std::int64_t i = 0; i < problem->count; ++i) scores.Give(rndBrell.NextInt(0, 2));
    scores.ComplainIfPoor(problem_kind::kIgnoredClaim, problem->cityId, -1);
    // Comes after the complaint, which could otherwise be stored in this very place, and after the
    // template was looked up by the old id.
    problem->id = Problem::kFree;

    PayPenalty(&MyCompany::LawyerStat::valueCourt, problem->pay2);
    RecordDefault(*kind, problem->pay2);
    Presenter::Current().UpdateMyMoney();
    expired.Emit(problem);

    if (!NoticesOn()) return;
    lossReported.Emit();
    const std::string verdict = LocalizationManager::Fill(
        kind->textSucces.at(ProblemTemplate::kLost), {{"{sum}", StringExtensions::ToUSD(problem->pay2)}});
    Presenter::Current().Post({.text = verdict + "\n\n", .sprite = engine::Sprite::Icon("gavel")});
}

// Adds to what is there: an entry with a count of 2 and a sum of 30,000 becomes 3 and 42,000 after
// a default of 12,000.
void MyProblems::RecordDefault(const ProblemTemplate& kind, Money sum) {
    ProblemHistory* entry = FindHistory(kind);
    if (!entry) {
        history.push_back({.keyLang = kind.keyLangForHistory, .count = 1, .sum = sum});
        return;
    }
    engine::AddTo(entry->count, 1);
    engine::AddTo(entry->sum, sum);
    entry->description = text::kCaseIgnored;
}

void MyProblems::ShowAllProblems() {
    for (const ProblemPtr& problem : problems) {
        if (problem->IsFree() || problem->isShow) continue;
        // A claim keeps the deadline it was given, whereas a complaint starts its time now.
        if (!problem->IsClaim()) problem->timer = kComplaintSeconds;
        problem->isShow = true;
        problem->isShowCourt = true;
    }
    revealed.Emit();
}

// Settles those of the listed problems that are still in the inbox, then drops all free records,
// including ones that were finished earlier. The list is shortened after the loop, so it may be
// the very list passed in.
void MyProblems::Clear(const std::vector<ProblemPtr>& listed) {
    for (const ProblemPtr& problem : listed) {
        if (problem->IsInInbox()) problem->Settle();
    }
    std::erase_if(problems, [](const ProblemPtr& problem) { return problem->IsFree(); });
}

// The setting is stored the other way round, as 1 for off, so that 0 reads as on.
bool MyProblems::NoticesOn() {
    return PlayerSave::GetInt(Utils::GameKey(kNoticesOffKey)) == 0;
}

void MyProblems::SetNoticesOn(bool on) {
    PlayerSave::SetInt(Utils::GameKey(kNoticesOffKey), on ? 0 : 1);
}

// The templates and cities must be in place before this runs, or sound problems would be thrown
// out as unknown.
engine::Routine MyProblems::Load() {
    co_await LoadRecord(kProblemsKey, &problems);
    // Goes first, since the test below looks into each record.
    std::erase(problems, nullptr);
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): a lambda's, not the coroutine's
    const auto isUnsound = [this](const ProblemPtr& problem) {
        // Free records are kept unchecked, as they no longer describe a problem.
        return !problem->IsFree() && !(GetTemplate(problem->id) && HasSoundFigures(*problem));
    };
    if (std::erase_if(problems, isUnsound) > 0)
        NoteDamagedRecord("a problem has no such kind, city, airplane or size");
    co_await LoadRecord(kHistoryKey, &history);
}

void MyProblems::Save(SaveSnapshot& snapshot) const {
    snapshot.Json(kProblemsKey, problems);
    snapshot.Json(kHistoryKey, history);
}

}  // namespace airline
