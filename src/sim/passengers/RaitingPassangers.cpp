#include "sim/passengers/RaitingPassangers.h"

#include "app/text/NumberFormat.h"
#include "engine/math/Checked.h"
#include "sim/save/Records.h"
#include "sim/save/SaveSnapshot.h"

namespace airline {
namespace {

constexpr auto kSaveKey = "_raiting";

}  // namespace

void RaitingPassangers::Start() {
    ReadRecord(kSaveKey, raiting);
    canUpdate = true;
}

void RaitingPassangers::SetRaiting(std::int64_t value) {
    raiting = {engine::Add(raiting.all, 1), engine::Add(raiting.sum, value)};
    canUpdate = true;
}

int RaitingPassangers::GetPercent() const {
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
