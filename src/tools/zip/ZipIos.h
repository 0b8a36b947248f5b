#pragma once

#include <string>

#include "engine/io/Zip.h"
#include "engine/scene/Component.h"

namespace airline {

/// Small ZIP routines for files and folders. Their errors reach the caller.
class ZipIos : public engine::Component {
public:
    static void ExtractZipFile(const std::string& archiveFilenameIn, const std::string& password,
                               const std::string& outFolder);
    static void ExtractZipFile(const std::string& archiveFilenameIn, const std::string& outFolder);

    /// Packs every file below the folder, named relative to it.
    static void CreateSample(const std::string& outPathname, const std::string& password,
                             const std::string& folderName);

    /// An entry is named by its file's path less the first `folderOffset` characters.
    static void CompressFolder(const std::string& path, engine::ZipWriter& archive, std::size_t folderOffset);

    static void Zip(const std::string& SrcFile, const std::string& DstFile);
    static void UnZip(const std::string& /*SrcFile*/, const std::string& /*DstFile*/) {}
};

}  // namespace airline
