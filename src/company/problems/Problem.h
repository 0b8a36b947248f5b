#pragma once

#include <memory>

#include "company/problems/ProblemTemplate.h"
#include "sim/Units.h"

namespace airline {

/// A claim for money, or a complaint that only tells why the rating fell.
struct Problem {
    static constexpr std::string_view kFree = "none";
    static constexpr float kNoTimer = -100;
    static constexpr int kNoSecondId = -1;

    /// Its kind.
    std::string id{kFree};
    int cityId = 0;
    /// What a claim costs when it is paid at once, and when it is lost in court.
    Money pay1 = 0;
    Money pay2 = 0;
    /// Seconds left. They run only while it is shown.
    float timer = 0;
    /// Of passengers, or the loss of an emergency. Merged complaints add up to more than 32 bits hold.
    std::int64_t count = 0;
    /// The chance of losing in court.
    int percent = 0;
    /// The sum of the average scores of all that were merged into it.
    float value = 0;
    int cityOrAirplaneId = kNoSecondId;
    /// How many were merged into it; a complaint that nobody answers goes on counting for the whole game.
    std::int64_t countWasAdded = 1;
    /// In the inbox, and in the court tab.
    bool isShow = false;
    bool isShowCourt = false;

    bool IsFree() const { return id == kFree; }
    bool IsInInbox() const { return isShow && !IsFree(); }
    bool IsClaim() const { return id == problem_kind::kLostBaggage || id == problem_kind::kEmergency; }

    void Settle() {
        id = kFree;
        isShow = false;
        isShowCourt = false;
    }

    void Fields(auto& field) {
        field("id", id);
        field("cityId", cityId);
        field("pay1", pay1);
        field("pay2", pay2);
        field("timer", timer);
        field("count", count);
        field("percent", percent);
        field("value", value);
        field("cityOrAirplaneId", cityOrAirplaneId);
        field("countWasAdded", countWasAdded);
        field("isShow", isShow);
        field("isShowCourt", isShowCourt);
    }
};

using ProblemPtr = std::shared_ptr<Problem>;

/// How the claims of one kind last ended.
struct ProblemHistory {
    /// Text keys: the kind, and the outcome.
    std::string keyLang;
    std::string description;
    /// Of cases or, after a trial, of the passengers who lost and of those who won. The sums of merged
    /// claims, and the cases of a whole game, outgrow 32 bits.
    std::int64_t count = 0;
    std::int64_t count2 = 0;
    Money sum = 0;

    void Fields(auto& field) {
        field("keyLang", keyLang);
        field("description", description);
        field("count", count);
        field("count2", count2);
        field("sum", sum);
    }
};

}  // namespace airline
