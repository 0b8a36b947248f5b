/*
 * Keeps a rating as a count and a sum of scores, so a new score needs no list of the earlier ones.
 * Loading, scoring and saving each set canUpdate.
 */
#include "sim/passengers/RaitingPassangers.h"

#include "app/text/NumberFormat.h"
#include "engine/math/Checked.h"
#include "sim/save/Records.h"
#include "sim/save/SaveSnapshot.h"

namespace airline {
namespace {

constexpr auto kSaveKey = "_raiting";
constexpr std::int64_t kBestScore = 5;
constexpr std::int64_t kMostScores = 1'000'000'000'000;

}  // namespace

void RaitingPassangers::Start() {
    ReadRecord(kSaveKey, raiting);
    // The count is checked first, which keeps its product with 5 far within 64 bits.
    if (raiting.all < 0 || raiting.all > kMostScores || raiting.sum < 0 ||
        raiting.sum > raiting.all * kBestScore) {
        NoteDamagedRecord("the rating is not an average of scores");
        raiting = {};
    }
    canUpdate = true;
}

void RaitingPassangers::SetRaiting(std::int64_t value) {
    raiting = {engine::Add(raiting.all, 1), engine::Add(raiting.sum, value)};
    canUpdate = true;
}

int RaitingPassangers::GetPercent() const {
    // The share that is missing from the maximum: an estimate of 4 with a maxRaiting of 5 gives
    // 20.
    return engine::Subtract(100, engine::Truncate(raiting.GetEstimate() / maxRaiting * 100));
}

std::string RaitingPassangers::Text() const {
    return Format(raiting.GetEstimate(), "F2") + " / " + Format(maxRaiting);
}

void RaitingPassangers::Save(SaveSnapshot& snapshot) {
    snapshot.Json(kSaveKey, raiting);
    canUpdate = true;
}

}  // namespace airline
