#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/threads/Routine.h"

namespace airline {

/// Everything that is kept between runs, the settings and the running game alike: three independent tables
/// of keys and values. A missing key reads as 0 or "". Any thread may use the tables, with or without the
/// world lock. The `loadFile` arguments have no effect.
struct PlayerSave {
    static constexpr std::string_view SLOT1 = "slot_0";
    static constexpr std::string_view SLOT2 = "slot_1";
    static constexpr std::string_view SLOT3 = "slot_2";
    static constexpr std::array SLOTS = {SLOT1, SLOT2, SLOT3};
    static constexpr int currentSLot = 0;

    /// Whether the save file has been read, or found damaged. Clear it to have the next Load read the file
    /// again.
    static inline std::atomic<bool> isLoad = false;
    /// Runs on the main thread when the next save has ended, well or not: see PlayerSaveFile::hasFailed.
    static inline std::function<void()> _callbackSaved;

    static void SetInt(std::string_view key, int value, bool loadFile = false);
    static void SetFloat(std::string_view key, float value, bool loadFile = false);
    static void SetString(std::string_view key, std::string value, bool loadFile = false);

    static int GetInt(std::string_view key, bool loadFile = false);
    static float GetFloat(std::string_view key, bool loadFile = false);
    static std::string GetString(std::string_view key, bool loadFile = false);
    /// The stored text itself, or null: it is never changed, only replaced.
    static std::shared_ptr<const std::string> GetText(std::string_view key);

    static void DeleteInt(std::string_view key);
    static void DeleteFloat(std::string_view key);
    static void DeleteString(std::string_view key);
    /// Removes, from all three tables, every pair whose key contains `fragment`.
    static void DeleteSlot(std::string_view fragment);
    /// Removes every text with exactly this key.
    static void DeleteSave(std::string_view key);

    /// Stores a record as JSON.
    static void Save(std::string_view key, const auto& record) { SetString(key, engine::ToJson(record)); }

    /// None when the key is missing. Throws engine::JsonError.
    template <class T>
    static std::optional<T> Load(std::string_view key) {
        const std::shared_ptr<const std::string> text = GetText(key);
        return !text || text->empty() ? std::nullopt : engine::FromJson<std::optional<T>>(*text);
    }

    /// Reads the save file, unless that has been done. Throws when the file cannot be read; the store then
    /// keeps what it holds for the rest of the run.
    static void Load();
    /// The same for a scene that has to come up in any case: an error is only logged.
    static void TryLoad();

    /// Shows the save indicator and starts the "Save" thread, which runs `saveAction`, writes the file and
    /// runs `completion`. Does nothing while a save is under way. Main thread only.
    static void Save(std::function<engine::Routine()> saveAction, std::function<void()> completion);

    /// Logs the texts whose keys contain `fragment`.
    static void FindSave(std::string_view fragment);
    static std::string_view GetCurrentSlot() { return SLOTS[currentSLot]; }

    // Consoles keep a cache beside the save. This platform has none.
    static std::vector<std::string> GetCasheName();
    static void SaveCache();
    static void SetCache(std::string_view /*key*/, std::string_view /*value*/) {}
    static std::optional<std::string> GetCache(std::string_view /*key*/) { return std::nullopt; }
    static void LoadCache() {}
    static void AllDelete() {}
};

}  // namespace airline
