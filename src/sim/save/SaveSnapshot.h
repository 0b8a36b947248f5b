#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Utils.h"
#include "app/save/PlayerSave.h"

namespace airline {

/// Copies of the game's records, all taken in one hold of the world lock, to be encoded and stored outside it
/// in the order they were taken. Keys are given without the game's prefix.
class SaveSnapshot {
public:
    void Int(std::string_view key, int value);
    void Float(std::string_view key, float value);
    void Text(std::string_view key, std::string value);

    template <class Record>
    void Json(std::string_view key, Record record) {
        Add([key = Utils::GameKey(key), record = std::move(record)] { PlayerSave::Save(key, record); });
    }

    /// Shared records are copied too.
    template <class Record>
    void Json(std::string_view key, const std::vector<std::shared_ptr<Record>>& shared) {
        std::vector<Record> copies;
        copies.reserve(shared.size());
        for (const auto& record : shared) copies.push_back(*record);
        Json(key, std::move(copies));
    }

    /// A step of the writing. It may touch nothing but its own copies and the store.
    void Add(std::function<void()> write) { steps_.push_back({std::move(write)}); }
    /// Lets the other threads run for a while after the last step.
    void Pause(std::chrono::milliseconds length) { steps_.push_back({{}, length}); }

    /// On a worker.
    engine::Routine Write();

private:
    struct Step {
        std::function<void()> write;
        std::chrono::milliseconds pause{0};
    };

    std::vector<Step> steps_;
};

}  // namespace airline
