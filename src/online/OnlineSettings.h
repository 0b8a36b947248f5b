#pragma once

#include <filesystem>
#include <string>

namespace airline {

/// The addresses and keys of the online services. None is built in: they come from online.json in the
/// player's configuration folder, and a service without an address is never contacted.
struct OnlineSettings {
    std::string cloudUrl;
    std::string cloudKey;
    /// A certificate authority to trust in place of the system's.
    std::string caFile;
    std::string jsonDataUrl;
    std::string statisticsUrl;
    std::string statisticsAppId;
    std::string statisticsKey;

    void Fields(auto& field) {
        field("cloudUrl", cloudUrl);
        field("cloudKey", cloudKey);
        field("caFile", caFile);
        field("jsonDataUrl", jsonDataUrl);
        field("statisticsUrl", statisticsUrl);
        field("statisticsAppId", statisticsAppId);
        field("statisticsKey", statisticsKey);
    }

    static std::filesystem::path File();

    /// Read once in a run. A file that cannot be read is logged and counts as empty.
    static const OnlineSettings& Current();
};

}  // namespace airline
