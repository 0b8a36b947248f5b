/*
 * Packs files or whole folder trees into ZIP archives and unpacks them, with no state kept between
 * calls: for a folder, CreateSample opens the writer and CompressFolder fills it while descending,
 * so it is closed only after the recursion has returned.
 */
#include "tools/zip/ZipIos.h"

namespace airline {

namespace fs = std::filesystem;

void ZipIos::ExtractZipFile(const std::string& archiveFilenameIn, const std::string& password,
                            const std::string& outFolder) {
    engine::ZipReader(archiveFilenameIn, password).ExtractTo(outFolder);
}

void ZipIos::ExtractZipFile(const std::string& archiveFilenameIn, const std::string& outFolder) {
    ExtractZipFile(archiveFilenameIn, "", outFolder);
}

void ZipIos::CreateSample(const std::string& outPathname, const std::string& password,
                          const std::string& folderName) {
    constexpr unsigned kLevel = 3;
    // Trailing separators shrink to one, so "data//" becomes "data/" and an offset of 5 cuts
    // "data/a.txt" to "a.txt".
    const std::string folder = folderName.substr(0, folderName.find_last_not_of("/\\") + 1) + '/';
    engine::ZipWriter archive(outPathname, kLevel, password);
    // An empty name is passed on empty and makes the iterator throw; `folder` would be "/", the
    // root.
    CompressFolder(folderName.empty() ? folderName : folder, archive, folder.size());
    archive.Close();
}

void ZipIos::CompressFolder(const std::string& path, engine::ZipWriter& archive, std::size_t folderOffset) {
    std::vector<std::string> subfolders;
    for (const fs::directory_entry& item : fs::directory_iterator(path)) {
        const std::string itemPath = item.path().string();
        if (item.is_directory()) {
            // Put off until the files at this level are added. Folders get no entry of their own,
            // so an empty one leaves no trace.
            subfolders.push_back(itemPath);
        } else {
            archive.AddFile(fs::path(itemPath.substr(folderOffset)).relative_path().generic_string(),
                            itemPath);
        }
    }
    for (const std::string& subfolder : subfolders) CompressFolder(subfolder, archive, folderOffset);
}

void ZipIos::Zip(const std::string& SrcFile, const std::string& DstFile) {
    engine::ZipWriter archive(DstFile);
    archive.AddFile(fs::path(SrcFile).filename().string(), SrcFile);
    archive.Close();
}

}  // namespace airline
