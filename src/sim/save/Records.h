#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/Utils.h"
#include "app/save/PlayerSave.h"
#include "engine/core/Log.h"
#include "engine/threads/Jobs.h"
#include "sim/Units.h"
#include "sim/save/Plausible.h"

// Reading the running game's records. Keys are given without the game's prefix. A missing key, or a record
// that cannot be read, leaves the target as it is.
namespace airline {

/// Logs why a record cannot be used. At the end of the load the file is copied aside and the player is told.
void NoteDamagedRecord(std::string_view reason);
/// Whether there has been any since the last call.
bool TakeDamageNote();

/// Notes a record in which whole numbers that no game could reach have been set to zero.
void NoteImplausibleFigures(std::string_view key, int count);
/// Notes a record with rows of a day, a month or a term that no calendar or bank has.
void NoteUndated(std::string_view key, std::string_view what);

/// Records of one type that a load reads ahead on all cores, since they do not depend on each other, for
/// LoadRecord to take one by one. What a record's text could not give is thrown when it is taken, as if it
/// had been read then. Used by the load's workers; its own lock is for the cores that fill it.
template <class Record>
class ReadAhead {
public:
    /// For a worker: parses the records of `keys` outside the world lock, in place of any read before.
    static engine::Routine Read(std::vector<std::string> keys) {
        std::vector<Entry> read(keys.size());
        co_await engine::unlocked([&keys, &read] {
            engine::ParallelFor(
                keys.size(), kRecordsPerJob, [&keys, &read](std::size_t begin, std::size_t end) {
                    for (std::size_t i = begin; i < end; ++i) {
                        try {
                            read[i].record = PlayerSave::Load<Record>(Utils::GameKey(keys[i]));
                            if (read[i].record) read[i].implausible = ZeroImplausibleFigures(*read[i].record);
                        } catch (...) {
                            read[i].error = std::current_exception();
                        }
                    }
                    engine::ForgetKeptParser();
                });
        });
        const std::scoped_lock lock(mutex_);
        entries_.clear();
        for (std::size_t i = 0; i < keys.size(); ++i)
            entries_.emplace(std::move(keys[i]), std::move(read[i]));
    }

    /// Whether the record of `key` was read ahead. It is then moved into `target`, when it was saved at all,
    /// and is gone from here. Throws what its reading threw.
    static bool Take(const std::string& key, Record& target) {
        Entry entry;
        {
            const std::scoped_lock lock(mutex_);
            const auto found = entries_.find(key);
            if (found == entries_.end()) return false;
            entry = std::move(found->second);
            entries_.erase(found);
        }
        if (entry.error) std::rethrow_exception(entry.error);
        NoteImplausibleFigures(key, entry.implausible);
        if (entry.record) target = std::move(*entry.record);
        return true;
    }

    /// Drops the records that nobody took.
    static void Forget() {
        const std::scoped_lock lock(mutex_);
        entries_.clear();
    }

private:
    /// Enough for a core to reuse its parser's memory, and few enough to spread them over all cores.
    static constexpr std::size_t kRecordsPerJob = 8;

    struct Entry {
        std::optional<Record> record;
        std::exception_ptr error;
        int implausible = 0;
    };

    static inline std::mutex mutex_;
    static inline std::unordered_map<std::string, Entry> entries_;
};

/// For a worker: parses outside the world lock, unless the record was read ahead. Throws when the record
/// cannot be read.
template <class Record>
engine::Routine LoadRecord(std::string key, Record* target) {
    if (ReadAhead<Record>::Take(key, *target)) co_return;
    int implausible = 0;
    auto record = co_await engine::unlocked([&key, &implausible] {
        auto read = PlayerSave::Load<Record>(Utils::GameKey(key));
        if (read) implausible = ZeroImplausibleFigures(*read);
        return read;
    });
    NoteImplausibleFigures(key, implausible);
    if (record) *target = std::move(*record);
}

/// For a small record on the main thread. Gives whether it was read, and never throws.
template <class Record>
bool ReadRecord(std::string_view key, Record& target) {
    try {
        std::optional<Record> record = PlayerSave::Load<Record>(Utils::GameKey(key));
        if (record) NoteImplausibleFigures(key, ZeroImplausibleFigures(*record));
        if (record) target = std::move(*record);
        return record.has_value();
    } catch (const std::exception& error) {
        NoteDamagedRecord(error.what());
        return false;
    }
}

/// Drops each row whose day, month or term, as `when` gives it, lies outside [first, last], and gives how
/// many there were.
template <class Row>
std::size_t DropOutOfRange(std::vector<Row>& rows, int first, int last, const auto& when) {
    return std::erase_if(rows, [&](const Row& row) {
        const int value = std::invoke(when, row);
        return value < first || value > last;
    });
}

/// The same, with one note for the record.
template <class Row>
void DropOutOfRange(std::string_view key, std::vector<Row>& rows, std::string_view what, int first, int last,
                    const auto& when) {
    if (DropOutOfRange(rows, first, last, when) > 0) NoteUndated(key, what);
}

/// A sum that is stored as text.
std::optional<Money> ReadAmount(std::string_view key);

}  // namespace airline
