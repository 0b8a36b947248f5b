#pragma once

#include "company/problems/Problem.h"
#include "engine/core/Signal.h"
#include "engine/scene/Object.h"
#include "sim/Xorshift.h"

namespace airline {

class SaveSnapshot;

/// The company's inbox. Problems gather unseen and are revealed once a week; a claim that is then left
/// unanswered (see Answers.h) is lost in court. Raised under the world lock, from any thread.
class MyProblems : public engine::Component {
public:
    using Problem = airline::Problem;
    using ProblemHistory = airline::ProblemHistory;
    using ProblemTemplate = airline::ProblemTemplate;

    static inline engine::Handle<MyProblems> instance;

    explicit MyProblems(std::vector<ProblemTemplate> kinds) : templates(std::move(kinds)) {}

    /// A free slot gets a new record when it is reused, so whoever holds the old one sees it stay settled.
    std::vector<ProblemPtr> problems;
    std::vector<ProblemHistory> history;
    std::vector<ProblemTemplate> templates;
    Xorshift rndBrell;
    bool isLoad = false;

    /// A new problem is in the inbox without waiting for the week to turn.
    engine::Signal<const ProblemPtr&> appeared;
    /// Its time has run out.
    engine::Signal<const ProblemPtr&> expired;
    engine::Signal<> revealed;
    /// The player has been told of a claim that was lost by default.
    engine::Signal<> lossReported;

    /// Raises a claim, or adds to the one of that kind in that city.
    void AddProblem(std::string_view id, Money pay1, Money pay2, int idCity, int count, int percent);
    /// The same for a complaint, whose `value` is the passengers' average score.
    void AddProblem(std::string_view id, int idCity, int count, float value, int airplaneOrSecondCity);
    /// A claim with sums drawn at random, in the city `id`.
    void Add(std::string_view key, int count, int id);

    // Null when there is none.
    ProblemPtr GetFreeProblem() const;
    const ProblemTemplate* GetTemplate(std::string_view id) const;
    ProblemHistory* FindHistory(const ProblemTemplate& kind);

    /// The weekly reveal.
    void ShowAllProblems();
    /// Loses an unanswered claim in court.
    void BadNews(ProblemPtr problem);
    /// Throws away those of `listed` that are in the inbox, claims included, and drops all free slots.
    void Clear(const std::vector<ProblemPtr>& listed);

    /// Whether a claim that is lost by default is announced.
    static bool NoticesOn();
    static void SetNoticesOn(bool on);

    engine::Routine Load();
    void Save(SaveSnapshot& snapshot) const;

private:
    void Awake() override { instance = this; }
    void Start() override { rndBrell = Xorshift::Seeded(); }
    void Update() override;

    ProblemPtr Store(Problem problem);
    void RecordDefault(const ProblemTemplate& kind, Money sum);

    /// Handed from the thread that raised it to the next frame.
    ProblemPtr createProblem;
};

}  // namespace airline
