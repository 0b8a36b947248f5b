#pragma once

#include <optional>

#include "company/problems/Problem.h"

namespace airline {

class City;

/// The claims of one kind, to be answered all at once.
struct CourtCase {
    const ProblemTemplate* kind = nullptr;
    std::vector<ProblemPtr> problems;

    /// Those that the court tab lists.
    static CourtCase Pending(std::string_view kindId);

    /// Without the claims that have been settled since.
    std::vector<ProblemPtr> Open() const;
    int Passengers() const;
    /// The price of settling now, and the most that a trial can cost.
    Money Pay1() const;
    Money Pay2() const;
};

/// What the player can do about a problem. A claim costs money once, whichever way it ends: one that is
/// settled already is left alone.
namespace answer {

/// These do what the kind's two buttons in the inbox stand for, and give how a claim came out.
std::optional<ProblemTemplate::Outcome> First(ProblemPtr problem);
std::optional<ProblemTemplate::Outcome> Second(ProblemPtr problem);

/// These give the kind's history as it then stands.
ProblemHistory PayCase(const CourtCase& courtCase);
ProblemHistory TryCase(const CourtCase& courtCase);

/// Buys back the right to fly to a city that was abandoned while it recovered from a storm.
void PayStormPenalty(City& city);

}  // namespace answer
}  // namespace airline
