#pragma once

#include <filesystem>

namespace airline {

/// Makes a fresh self-signed certificate for 127.0.0.1 and its key, both as PEM files.
void WriteLoopbackCertificate(const std::filesystem::path& certificateFile,
                              const std::filesystem::path& keyFile);

}  // namespace airline
