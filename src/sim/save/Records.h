#pragma once

#include <optional>
#include <string>

#include "app/Utils.h"
#include "app/save/PlayerSave.h"
#include "engine/core/Log.h"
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

/// For a worker: parses outside the world lock. Throws when the record cannot be read.
template <class Record>
engine::Routine LoadRecord(std::string key, Record* target) {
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

/// A sum that is stored as text.
std::optional<Money> ReadAmount(std::string_view key);

}  // namespace airline
