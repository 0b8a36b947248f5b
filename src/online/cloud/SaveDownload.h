#pragma once

#include <optional>

#include "online/cloud/CloudProtocol.h"

namespace airline::cloud {

/// Fetches the stored archive and puts the save in it, with the server's `playTime`, in place of the local
/// one, and the store then holds what the new file holds. Gives the number of bytes fetched; or nothing,
/// with the reason in the log and the local save untouched. Blocks: run it on a worker.
std::optional<std::size_t> DownloadSave(const engine::HttpRequest& request, const std::string& playTime);

}  // namespace airline::cloud
