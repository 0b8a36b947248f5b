/*
 * Turns each record into a step that owns its key and value, then runs the steps in order on a
 * worker.
 */
#include "sim/save/SaveSnapshot.h"

namespace airline {

void SaveSnapshot::Int(std::string_view key, int value) {
    Add([key = Utils::GameKey(key), value] { PlayerSave::SetInt(key, value); });
}

void SaveSnapshot::Float(std::string_view key, float value) {
    Add([key = Utils::GameKey(key), value] { PlayerSave::SetFloat(key, value); });
}

void SaveSnapshot::Text(std::string_view key, std::string value) {
    Add([key = Utils::GameKey(key), value = std::move(value)] { PlayerSave::SetString(key, value); });
}

engine::Routine SaveSnapshot::Write() {
    // Exchanging the closure for an empty one before the call frees its copies with that step, not
    // when the list is cleared.
    for (Step& step : steps_) {
        if (step.write) {
            // The copies are large, so they are freed outside the lock as well.
            co_await engine::unlocked([&step] { std::exchange(step.write, {})(); });
        } else {
            co_await engine::sleep(step.pause);
        }
    }
    steps_.clear();
}

}  // namespace airline
