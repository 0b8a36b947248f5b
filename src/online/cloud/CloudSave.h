#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "online/cloud/CloudProtocol.h"

namespace airline {

/// Packs the save file and sends it to the cloud-save server. Each upload is a short-lived object of the
/// game scene, and ends with that scene.
class CloudSave : public engine::Component {
public:
    using Response = cloud::Response;
    using Data = cloud::Data;

    /// The key of the total play time, in whole minutes.
    static constexpr std::string_view PLAY_TIME = "play_time";

    /// The server's base address; empty when none is set.
    static const std::string& url();
    static const std::string& KEY_API();
    static std::string TOKEN();

    /// Does nothing for a player who is not logged in. `loading` is shown while the upload lasts.
    static void UploadFile(engine::Handle<engine::Object> loading = {});

    /// Each entry is named by its file's name. False, and a line in the log, when that fails.
    static bool QuickZip(const std::filesystem::path& destinationZipFullPath,
                         const std::vector<std::filesystem::path>& filesToZip);

    static std::string GetDate(std::int64_t value);
    static void CreateZipFile(const std::string& /*sourceFilePath*/,
                              const std::string& /*destinationZipFilePath*/) {}

private:
    engine::Routine _Upload(engine::Handle<engine::Object> loading);
    engine::Routine PackAndSend();

    /// The upload under way. They share one archive file, so the next waits for it.
    static inline engine::Handle<CloudSave> current_;
};

}  // namespace airline
