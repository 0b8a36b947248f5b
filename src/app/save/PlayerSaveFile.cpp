/*
 * Moves the record between memory and the save file. Loading parses into a local record and swaps
 * it in; saving writes a snapshot, so the store is locked only for a swap or a copy and stays
 * usable during file work. Where both mutexes are needed, fileMutex is taken before storeMutex,
 * and new code has to keep that order. StartThread runs ThreadLoop on a worker, which announces
 * its end through saveState, the value SaveCanvas watches.
 */
#include "app/save/PlayerSaveFile.h"

#include <istream>

#include "app/save/DamagedSave.h"
#include "app/save/Table.h"
#include "app/save/nrbf/Nrbf.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/StaticReset.h"

namespace airline::SaveSystem {
namespace {

constexpr std::size_t kStreamBuffer = 16384;

const engine::StaticReset reset([] {
    PlayerSaveFile::dataPlayer = {};
    // A Required left behind would make PlayerSave::Save return at once.
    PlayerSaveFile::saveState = PlayerSaveFile::SaveState::Waiting;
    PlayerSaveFile::saveStateCache = PlayerSaveFile::SaveState::Waiting;
    PlayerSaveFile::isRunning = false;
    PlayerSaveFile::hasFailed = false;
    PlayerSaveFile::isSetAside = false;
    PlayerSaveFile::thread = {};
    PlayerSaveFile::_actionSave = nullptr;
    PlayerSaveFile::_actionCallback = nullptr;
});

DataPlayer ReadRecord() {
    return nrbf::Read(engine::ReadFile(PlayerSaveFile::saveFile()));
}

void WriteRecord(const DataPlayer& record) {
    engine::AtomicFile file(PlayerSaveFile::saveFile());
    nrbf::Write(record, [&file](std::string_view bytes) { file.Write(bytes); });
    file.Commit();
}

template <class Value>
void CopyPair(std::string_view key, Table<Value> from, Table<Value> to) {
    // A key the store lacks is skipped, so a pair the file already has under it stays.
    if (const Value* value = from.Find(key)) to.Set(key, *value);
}

}  // namespace

std::filesystem::path PlayerSaveFile::saveFile() {
    return engine::Paths::UserData() / "save.sav";
}

void PlayerSaveFile::Init(const std::function<void()>& eventLogin) {
    if (eventLogin) eventLogin();
}

void PlayerSaveFile::LoadFile() {
    // Otherwise the draft of a run killed while it saved would lie there until the next save.
    engine::Guarded([] {
        const std::scoped_lock fileLock(fileMutex);
        engine::RemoveAbandonedDrafts(saveFile());
    });
    if (!engine::FileExists(saveFile())) return engine::log::Info("save game couldn't be found!");
    try {
        const std::scoped_lock fileLock(fileMutex);
        DataPlayer record = ReadRecord();
        const std::scoped_lock storeLock(storeMutex);
        // The old record leaves through the local, which is declared before the lock and so is
        // freed after the store is unlocked. A read that throws never gets here, and the store is
        // unchanged.
        std::swap(dataPlayer, record);
        isSetAside = false;
    } catch (const std::runtime_error&) {
        // KeepCopy locks fileMutex itself, which works only because leaving the try block has
        // released it. If no copy could be made the flag is false, and SaveKeys will try to read
        // the file instead of replacing it.
        isSetAside = DamagedSave::KeepCopy(DamagedSave::Extent::WholeFile);
        throw;
    }
}

void PlayerSaveFile::SaveFile() {
    const std::scoped_lock lock(fileMutex);
    // The snapshot is taken once the file is ours, so a save that had to wait writes the newest
    // values.
    WriteRecord(Snapshot());
    isSetAside = false;
}

void PlayerSaveFile::SaveKeys(std::span<const std::string_view> keys) {
    const std::scoped_lock lock(fileMutex);
    DataPlayer current = Snapshot();
    // An unreadable file that has not been set aside throws here, before anything is written.
    DataPlayer saved = engine::FileExists(saveFile()) && !isSetAside ? ReadRecord() : DataPlayer();
    for (const std::string_view key : keys) {
        CopyPair(key, Ints(current), Ints(saved));
        CopyPair(key, Floats(current), Floats(saved));
        CopyPair(key, Texts(current), Texts(saved));
    }
    WriteRecord(saved);
    isSetAside = false;
}

DataPlayer PlayerSaveFile::Snapshot() {
    const std::scoped_lock lock(storeMutex);
    return dataPlayer;
}

void PlayerSaveFile::StartThread(std::function<engine::Routine()> saveAction,
                                 std::function<void()> completion) {
    _actionCallback = std::move(completion);
    _actionSave = std::move(saveAction);
    // Set before the worker starts, or a quick save could clear it first and leave it true with no
    // thread running.
    isRunning = true;
    thread = engine::StartWorkerToFinish("Save", engine::Priority::Normal, ThreadLoop());
}

engine::Routine PlayerSaveFile::ThreadLoop() {
    try {
        if (_actionSave) co_await _actionSave();
        // Comes after the save action, so that what the action stores is in the snapshot; an
        // action that throws leaves the file unwritten. SaveFile waits for fileMutex and so must
        // run without the world lock.
        co_await engine::unlocked(&SaveFile);
        hasFailed = false;
    } catch (const std::exception& error) {
        hasFailed = true;
        engine::log::Error("Exception: {}", error.what());
    }
    // In this order, so that a save accepted after Saved always finds the thread free.
    isRunning = false;
    saveState = SaveState::Saved;
    engine::log::Info("finally save!");
    if (const auto completion = _actionCallback) completion();
}

void PlayerSaveFile::JoinThread() {
    isRunning = false;
    std::exchange(thread, {}).Join();
}

std::int64_t PlayerSaveFile::GetSize() {
    std::error_code missing;
    const auto size = std::filesystem::file_size(saveFile(), missing);
    return missing ? -1 : static_cast<std::int64_t>(size);
}

std::string PlayerSaveFile::ReadFully(std::istream& stream) {
    std::string bytes;
    std::array<char, kStreamBuffer> buffer{};
    // The count decides, not the stream's state, because a short last read sets the fail bit yet
    // delivers bytes: 20000 bytes arrive as 16384, then 3616, then 0, which ends the loop.
    while (stream.read(buffer.data(), buffer.size()).gcount() > 0)
        bytes.append(buffer.data(), stream.gcount());
    return bytes;
}

std::string PlayerSaveFile::SerializeObj(const DataPlayer& record) {
    std::string bytes;
    nrbf::Write(record, [&bytes](std::string_view piece) { bytes += piece; });
    return bytes;
}

DataPlayer PlayerSaveFile::DeserializeObj(std::string_view bytes) {
    return nrbf::Read(bytes);
}

}  // namespace airline::SaveSystem
