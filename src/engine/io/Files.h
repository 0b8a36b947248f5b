#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A file that could not be read or written. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Replaces a file so that a crash or a full disk leaves either the old content or the new, never a mix:
/// the bytes go to a temporary file beside it, which only Commit puts in its place. Makes missing folders.
class AtomicFile {
public:
    explicit AtomicFile(const std::filesystem::path& path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    void Write(std::string_view bytes);
    /// Returns once the new content is on the disk under the file's name.
    void Commit();

private:
    std::filesystem::path path_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
    bool committed_ = false;
};

/// Removes the temporary files that AtomicFiles of `path` left when their program was killed while it wrote,
/// and a save is large. Those of a program that still runs stay, and so does every other file.
void RemoveAbandonedDrafts(const std::filesystem::path& path);

/// The whole content of a file. Throws FileError.
std::string ReadFile(const std::filesystem::path& path);

/// Writes a whole file through an AtomicFile. Throws FileError.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

bool FileExists(const std::filesystem::path& path);

/// False when there was no such file. Throws FileError when it is there and stays.
bool DeleteFile(const std::filesystem::path& path);

/// The files directly in `folder`, sorted by name; none when there is no such folder.
/// `extension` (".xml") keeps only those that have it.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             std::string_view extension = {});

}  // namespace engine
