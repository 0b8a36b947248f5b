#pragma once

#include <filesystem>
#include <forward_list>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Files.h"

struct zip;
struct zip_source;

// ZIP archives. Every failure throws FileError.
namespace engine {

using ZipHandle = std::unique_ptr<zip, void (*)(zip*)>;

/// Reads an archive entry by entry.
class ZipReader {
public:
    struct Entry {
        std::size_t index = 0;
        std::string name;

        bool IsFolder() const { return name.ends_with('/'); }
        /// Whether the name, taken as a path below the folder the archive is extracted into, leads out of it.
        /// Backslashes count as separators, as they do where such archives are often made.
        bool LeadsOut() const;
    };

    explicit ZipReader(std::filesystem::path archive, const std::string& password = {});

    std::vector<Entry> Entries() const;

    /// Hands the content to `sink` piece by piece. An entry can hold far more than it declares, so a sink
    /// that does not trust the archive counts the bytes and throws.
    void Read(const Entry& entry, const std::function<void(std::string_view)>& sink) const;

    /// Writes the file entries below `folder`, passing over any whose name leads out of it.
    void ExtractTo(const std::filesystem::path& folder) const;

private:
    std::filesystem::path path_;
    ZipHandle archive_;
};

/// Makes an archive. Nothing is packed or written until Close, which a stopping worker cuts short.
class ZipWriter {
public:
    static constexpr unsigned kDefaultLevel = 6;
    static constexpr unsigned kBestLevel = 9;

    /// A password gives the format's traditional protection, which every ZIP tool can read.
    explicit ZipWriter(std::filesystem::path archive, unsigned level = kDefaultLevel,
                       std::string password = {});

    void Add(const std::string& name, std::string content);

    /// The entry carries the file's last-write time.
    void AddFile(const std::string& name, const std::filesystem::path& file);

    void Close();

private:
    void AddSource(const std::string& name, zip_source* source);

    std::filesystem::path path_;
    unsigned level_;
    std::string password_;
    std::forward_list<std::string> contents_;
    ZipHandle archive_;
};

}  // namespace engine
