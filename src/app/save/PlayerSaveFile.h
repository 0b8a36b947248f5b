#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <span>

#include "app/save/DataPlayer.h"
#include "engine/threads/Worker.h"

namespace airline::SaveSystem {

/// Owns the record behind PlayerSave, the file it is kept in, and the "Save" thread that writes it.
struct PlayerSaveFile {
    using DataPlayer = SaveSystem::DataPlayer;

    enum class SaveState { Waiting, Required, Saved };

    /// Guarded by `storeMutex`.
    static inline DataPlayer dataPlayer;
    static inline std::mutex storeMutex;
    /// Held by whoever reads or replaces the file. Never wait for it while holding the world lock.
    static inline std::mutex fileMutex;

    static inline std::atomic<SaveState> saveState = SaveState::Waiting;
    static inline std::atomic<SaveState> saveStateCache = SaveState::Waiting;
    static inline std::atomic<bool> isRunning = false;
    /// Whether the last save went wrong. It is set before the state becomes Saved.
    static inline std::atomic<bool> hasFailed = false;
    /// Whether the file could not be read and a copy of it has been kept: it is then replaced whole, and
    /// never read again.
    static inline std::atomic<bool> isSetAside = false;

    static inline engine::WorkerHandle thread;
    static inline std::function<engine::Routine()> _actionSave;
    static inline std::function<void()> _actionCallback;

    static std::filesystem::path saveFile();
    static std::filesystem::path path() { return saveFile(); }

    /// Runs `eventLogin` at once: there is no account to log in to first.
    static void Init(const std::function<void()>& eventLogin);

    /// Replaces the record with the file's. With no file it stays as it is. An unreadable file is kept aside
    /// (see DamagedSave) and the error is thrown.
    static void LoadFile();
    /// Throws when the file cannot be written, and then leaves the previous one whole.
    static void SaveFile();
    /// Brings just these keys up to date in the file, leaving the game in it as it was saved. A file that has
    /// been set aside gives way to one that holds these keys alone.
    static void SaveKeys(std::span<const std::string_view> keys);

    /// A copy of the record that shares its texts.
    static DataPlayer Snapshot();

    static void StartThread(std::function<engine::Routine()> saveAction, std::function<void()> completion);
    static engine::Routine ThreadLoop();
    static void JoinThread();

    /// The file's length in bytes, or -1 when there is none.
    static std::int64_t GetSize();
    static std::int64_t GetCacheSize() { return GetSize(); }

    static std::string ReadFully(std::istream& stream);
    static std::string SerializeObj(const DataPlayer& record);
    static DataPlayer DeserializeObj(std::string_view bytes);

    // These serve a console's storage, and have nothing to do here.
    static void Delete() {}
    static void SaveCache() {}
    static void ClearCache() {}
    static void LoadCache() {}
};

}  // namespace airline::SaveSystem

namespace airline {
using SaveSystem::PlayerSaveFile;
}  // namespace airline
