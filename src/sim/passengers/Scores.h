#pragma once

#include <string>

#include "company/problems/MyProblems.h"
#include "sim/passengers/RaitingPassangers.h"

namespace airline {

/// The scores of one group of passengers, who complain together when their average is poor.
class Scores {
public:
    /// It counts towards the company's rating too.
    void Give(int score) {
        RaitingPassangers::instance->SetRaiting(score);
        sum_ += score;
        ++count_;
    }

    void ComplainIfPoor(std::string_view kind, int cityId, int subjectId) const {
        if (count_ == 0) return;
        const float average = static_cast<float>(sum_) / static_cast<float>(count_);
        if (average <= kPoor) MyProblems::instance->AddProblem(kind, cityId, count_, average, subjectId);
    }

private:
    static constexpr float kPoor = 3;

    int sum_ = 0;
    int count_ = 0;
};

}  // namespace airline
