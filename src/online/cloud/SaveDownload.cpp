#include "online/cloud/SaveDownload.h"

#include "app/save/PlayerSave.h"
#include "app/save/PlayerSaveFile.h"
#include "engine/core/Log.h"
#include "engine/io/Zip.h"

namespace airline::cloud {
namespace {

/// Only the save's own entry is read, and into memory, so an archive can put nothing else on the disk.
std::string ExtractSave(const std::filesystem::path& archiveFile, std::size_t limit) {
    const engine::ZipReader archive(archiveFile);
    for (const engine::ZipReader::Entry& entry : archive.Entries()) {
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

void ReplaceSave(std::string_view save) {
    // Throws for anything that the game could not load.
    PlayerSaveFile::DeserializeObj(save);
    if (engine::StopRequested()) throw std::runtime_error("the download was cancelled");

    const std::scoped_lock hold(PlayerSaveFile::fileMutex);
    engine::WriteFile(PlayerSaveFile::saveFile(), save);
    PlayerSave::isLoad = false;
}

}  // namespace

std::optional<std::size_t> DownloadSave(const engine::HttpRequest& request) {
    const engine::HttpResponse reply = engine::Send(request);
    if (reply.result != engine::HttpResponse::Result::Success) {
        engine::log::Warning("{}", reply.error);
        return std::nullopt;
    }

    const std::filesystem::path archive = PlayerSaveFile::saveFile().replace_filename("download.zip");
    const bool replaced = engine::Guarded([&] {
        engine::WriteFile(archive, reply.body);
        ReplaceSave(ExtractSave(archive, request.maxReplyBytes));
    });
    engine::Guarded([&] { engine::DeleteFile(archive); });
    return replaced ? std::optional(reply.body.size()) : std::nullopt;
}

}  // namespace airline::cloud
