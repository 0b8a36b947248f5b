/*
 * Remembers in one flag whether damage was found in a save. The noting functions log their reason
 * and raise the flag; TakeDamageNote reads and lowers it in one step.
 */
#include "sim/save/Records.h"

#include "engine/io/Text.h"

namespace airline {
namespace {

bool isDamageNoted = false;

}  // namespace

void NoteDamagedRecord(std::string_view reason) {
    engine::log::Error("Damaged save: {}", reason);
    isDamageNoted = true;
}

void NoteImplausibleFigures(std::string_view key, int count) {
    if (count > 0)
        NoteDamagedRecord(
            fmt::format("{} figures of {} are out of all proportion or below zero", count, key));
}

void NoteUndated(std::string_view key, std::string_view what) {
    NoteDamagedRecord(fmt::format("a row of {} has no such {}", key, what));
}

bool TakeDamageNote() {
    return std::exchange(isDamageNoted, false);
}

// An empty text means that there is no amount, and is not damage. Text that is no number, or a
// figure too large either way, gives nothing and is noted; a plausible amount below zero passes.
std::optional<Money> ReadAmount(std::string_view key) {
    const std::string text = PlayerSave::GetString(Utils::GameKey(key));
    if (text.empty()) return std::nullopt;
    const auto amount = engine::ParseNumber<Money>(text);
    if (!amount) NoteDamagedRecord(fmt::format("{} is not a whole number", key));
    if (amount && !IsPlausible(*amount)) {
        NoteImplausibleFigures(key, 1);
        return std::nullopt;
    }
    return amount;
}

}  // namespace airline
