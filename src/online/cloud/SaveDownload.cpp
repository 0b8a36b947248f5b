#include "online/cloud/SaveDownload.h"

#include <algorithm>

#include "app/save/PlayerSave.h"
#include "app/save/PlayerSaveFile.h"
#include "app/save/Table.h"
#include "engine/core/Log.h"
#include "engine/io/Zip.h"
#include "online/cloud/CloudSave.h"

namespace airline::cloud {
namespace {

/// Only the save's own entry is read, and into memory, so an archive can put nothing else on the disk. One
/// that tries to reach outside the folder is not trusted with the save either.
std::string ExtractSave(const std::filesystem::path& archiveFile, std::size_t limit) {
    const engine::ZipReader archive(archiveFile);
    const std::vector<engine::ZipReader::Entry> entries = archive.Entries();
    if (std::ranges::any_of(entries, &engine::ZipReader::Entry::LeadsOut))
        throw std::runtime_error("the downloaded archive has an entry outside its folder");
    for (const engine::ZipReader::Entry& entry : entries) {
        if (entry.name != PlayerSaveFile::saveFile().filename()) continue;
        std::string save;
        archive.Read(entry, [&](std::string_view bytes) {
            if (save.size() + bytes.size() > limit)
                throw std::runtime_error("the downloaded save is too large");
            save += bytes;
        });
        return save;
    }
    throw std::runtime_error("the downloaded archive holds no save");
}

/// The server's play time goes into the file itself: the store is read again from it, and whatever was set
/// in the store alone would be lost then.
void ReplaceSave(std::string_view save, const std::string& playTime) {
    // Throws for anything that the game could not load.
    SaveSystem::DataPlayer record = PlayerSaveFile::DeserializeObj(save);
    SaveSystem::Texts(record).Set(CloudSave::PLAY_TIME, std::make_shared<const std::string>(playTime));
    const std::string replacement = PlayerSaveFile::SerializeObj(record);
    if (engine::StopRequested()) throw std::runtime_error("the download was cancelled");

    {
        const std::scoped_lock hold(PlayerSaveFile::fileMutex);
        engine::WriteFile(PlayerSaveFile::saveFile(), replacement);
    }
    // At once, and not when the window gets that far: an old store would write the old game over the new
    // file at the next save.
    PlayerSaveFile::LoadFile();
    PlayerSave::isLoad = true;
}

}  // namespace

std::optional<std::size_t> DownloadSave(const engine::HttpRequest& request, const std::string& playTime) {
    const engine::HttpResponse reply = engine::Send(request);
    if (reply.result != engine::HttpResponse::Result::Success) {
        engine::log::Warning("{}", reply.error);
        return std::nullopt;
    }

    const std::filesystem::path archive = PlayerSaveFile::saveFile().replace_filename("download.zip");
    const bool replaced = engine::Guarded([&] {
        engine::WriteFile(archive, reply.body);
        ReplaceSave(ExtractSave(archive, request.maxReplyBytes), playTime);
    });
    engine::Guarded([&] { engine::DeleteFile(archive); });
    return replaced ? std::optional(reply.body.size()) : std::nullopt;
}

}  // namespace airline::cloud
