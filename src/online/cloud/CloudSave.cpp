/*
 * Uploads the player's save as a zip archive, one upload at a time. UploadFile makes an object
 * whose routine loads the token, waits for its turn, has PackSave build the archive on a worker,
 * sends the bytes and then destroys the object. The file lock is held only while the save is read,
 * not while it is packed or sent.
 */
#include "online/cloud/CloudSave.h"

#include "app/save/PlayerSave.h"
#include "app/save/PlayerSaveFile.h"
#include "engine/core/Log.h"
#include "engine/io/Zip.h"
#include "engine/scene/Scenes.h"
#include "online/Background.h"
#include "online/OnlineSettings.h"
#include "online/cloud/LoginToken.h"

namespace airline {
namespace {

namespace fs = std::filesystem;

bool HasToken() {
    if (CloudSave::TOKEN().empty()) engine::log::Info("Token for cloud save is null");
    return !CloudSave::TOKEN().empty();
}

// Lies in the save's own folder under one fixed name, which is why uploads have to take turns.
fs::path ArchiveFile() {
    return PlayerSaveFile::saveFile().replace_filename("save.zip");
}

/// The archive's bytes; none when it could not be made. Runs on the "Zip thread", whose work goes on to its
/// end even when the upload stops early: the file is deleted here, so that no upload leaves it behind.
std::string PackSave() {
    engine::log::Info("Compress to zip");
    std::string archive;
    if (CloudSave::QuickZip(ArchiveFile(), {PlayerSaveFile::saveFile()}))
        engine::Guarded([&] { archive = engine::ReadFile(ArchiveFile()); });
    // Has a guard of its own, so the file is deleted even when packing or reading it failed.
    engine::Guarded([] { engine::DeleteFile(ArchiveFile()); });
    return archive;
}

std::string ReadUnderFileLock(const fs::path& file) {
    const std::scoped_lock hold(PlayerSaveFile::fileMutex);
    return engine::ReadFile(file);
}

}  // namespace

const std::string& CloudSave::url() {
    return OnlineSettings::Current().cloudUrl;
}

const std::string& CloudSave::KEY_API() {
    return OnlineSettings::Current().cloudKey;
}

std::string CloudSave::TOKEN() {
    return engine::Use<LoginToken>().Value();
}

void CloudSave::UploadFile(engine::Handle<engine::Object> loading) {
    // Leaves early only if the answer is already certain. While the keyring has not been asked, an
    // empty token proves nothing, so the object is made and _Upload checks again after Load.
    if (engine::Use<LoginToken>().IsKnown() && !HasToken()) return;
    auto& upload = engine::Use<engine::Scenes>().ActiveRoot().AddChild("Cloud Save").Add<CloudSave>();
    upload.StartRoutine(upload._Upload(std::move(loading)));
}

engine::Routine CloudSave::_Upload(engine::Handle<engine::Object> loading) {
    co_await engine::Use<LoginToken>().Load(this);
    if (HasToken()) {
        // Nothing here resets current_: the wait counts on the handle turning empty once the
        // upload it names is destroyed. The claim follows with no wait in between, so no other
        // routine can slip in.
        co_await engine::Until([] { return !current_; });
        current_ = this;
        if (loading) loading->SetActive(true);
        co_await PackAndSend();
        // Tested again, because the object may have gone while the upload ran.
        if (loading) loading->SetActive(false);
    }
    // Also reached without a token, so no idle object stays in the scene.
    Owner().Destroy();
}

engine::Routine CloudSave::PackAndSend() {
    engine::log::Info("thread start");
    std::string archive;
    co_await InBackground(this, "Zip thread", engine::Priority::BelowNormal, &PackSave, &archive);
    co_await engine::EndOfFrame();
    // An empty string is how PackSave reports failure; _Upload still hides `loading` and cleans
    // up.
    if (archive.empty()) co_return;

    engine::log::Info("Zip is compressed!");
    engine::log::Info("start upload");
    engine::HttpResponse reply;
    co_await Exchange(
        this, cloud::UploadRequest(TOKEN(), PlayerSave::GetString(PLAY_TIME), std::move(archive)), &reply);
    engine::log::Info(
        "{}", reply.result == engine::HttpResponse::Result::Success ? "File is uploaded!" : reply.error);
}

bool CloudSave::QuickZip(const fs::path& destinationZipFullPath, const std::vector<fs::path>& filesToZip) {
    const bool packed = engine::Guarded([&] {
        engine::DeleteFile(destinationZipFullPath);
        engine::ZipWriter archive(destinationZipFullPath, engine::ZipWriter::kBestLevel);
        // Packing a large save takes seconds. Reading it first keeps the next save from waiting that long.
        for (const fs::path& file : filesToZip) archive.Add(file.filename(), ReadUnderFileLock(file));
        // Closed inside the guard, so that an error in finishing the archive gives false.
        archive.Close();
    });
    return packed && engine::FileExists(destinationZipFullPath);
}

std::string CloudSave::GetDate(std::int64_t value) {
    constexpr int kMinutesPerHour = 60;
    constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
    return fmt::format("{} {}:{}", value / kMinutesPerDay, value / kMinutesPerHour, value);
}

}  // namespace airline
