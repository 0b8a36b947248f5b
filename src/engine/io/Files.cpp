/*
 * Reads whole files and replaces them in one step. AtomicFile writes a draft beside the target,
 * and Commit flushes it and renames it over the target; without a Commit the destructor deletes
 * the draft. A reader of the target thus finds the old contents or the new, not a part. Each
 * AtomicFile also clears away drafts of the same target whose writers have ended.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0666;
constexpr std::size_t kReadAhead = 4096;

// The default code is read at the call, before anything in here can change errno.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code = errno) {
    throw FileError(
        fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(code)));
}

/// A file or folder opened for reading.
struct OpenFile {
    explicit OpenFile(const fs::path& path) : descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        // A throw from the constructor skips the destructor, so no bad descriptor is closed.
        if (descriptor < 0) Fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    const int descriptor;
};

/// The process id keeps two running copies of the program out of each other's half-written file.
std::string DraftName(const fs::path& path, pid_t writer) {
    return fmt::format("{}.{}.tmp", path.filename().string(), writer);
}

}  // namespace

void RemoveAbandonedDrafts(const fs::path& path) {
    for (const fs::path& draft : ListFiles(path.parent_path(), ".tmp")) {
        // For "a.sav.123.tmp" the stem is "a.sav.123" and its extension ".123", which gives writer
        // 123.
        const fs::path name = draft.stem();
        if (!name.has_extension()) continue;
        const auto writer = ParseNumber<pid_t>(name.extension().string().substr(1));
        // Only the very name that a writer gives: a file that merely looks like one is not ours to remove.
        const bool isDraft = writer && *writer > 0 && draft.filename() == DraftName(path, *writer);
        // Signal 0 only tests whether the process exists. ESRCH means that it is gone, while EPERM
        // would mean that it runs under another user. Ids of 0 and below would address groups of
        // processes, hence the check above.
        if (isDraft && ::kill(*writer, 0) != 0 && errno == ESRCH) ::unlink(draft.c_str());
    }
}

AtomicFile::AtomicFile(const fs::path& path) : path_(fs::absolute(path)) {
    std::error_code error;
    fs::create_directories(path_.parent_path(), error);
    if (error) Fail("make the folder of", path_, error.value());
    RemoveAbandonedDrafts(path_);

    // In the target's own folder, because a rename cannot cross file systems.
    temporary_ = path_.parent_path() / DraftName(path_, ::getpid());
    // O_TRUNC empties a draft left by an ended process that had our id; the clean-up above spares
    // it, as that id is alive again.
    descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (descriptor_ < 0) Fail("write", path_);
}

AtomicFile::~AtomicFile() {
    ::close(descriptor_);
    if (!committed_) ::unlink(temporary_.c_str());
}

void AtomicFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        // A write may take only some of the bytes, or be interrupted before it takes any; the loop
        // goes on with what is left.
        if (written < 0 && errno != EINTR) Fail("write", path_);
        if (written > 0) bytes.remove_prefix(written);
    }
}

void AtomicFile::Commit() {
    // Flushed before the rename, or a power cut could leave the target's name on contents that
    // never reached the disk.
    if (::fsync(descriptor_) != 0) Fail("write", path_);
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) Fail("replace", path_);
    // The draft's name is gone now, so the destructor must not delete it even if the flush below
    // throws.
    committed_ = true;

    // The new name survives a power cut only once its folder is flushed. Some file systems cannot do that.
    const OpenFile folder(path_.parent_path());
    if (::fsync(folder.descriptor) != 0 && errno != EINVAL) Fail("flush the folder of", path_);
}

std::string ReadFile(const fs::path& path) {
    const OpenFile file(path);
    struct stat facts {};
    if (::fstat(file.descriptor, &facts) != 0) Fail("read", path);

    // The reported size is only a first guess; the spare room lets the last read, which returns 0,
    // happen without growing the buffer.
    std::string bytes(facts.st_size + kReadAhead, '\0');
    std::size_t filled = 0;
    while (const ssize_t count = ::read(file.descriptor, bytes.data() + filled, bytes.size() - filled)) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) filled += count;
        // A full buffer has to grow, since asking for 0 bytes returns 0 and would pass for the end
        // of the file.
        if (filled == bytes.size()) bytes.resize(filled * 2);
    }
    bytes.resize(filled);
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    AtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool DeleteFile(const fs::path& path) {
    std::error_code error;
    // A file that is not there gives false and no error.
    const bool deleted = fs::remove(path, error);
    if (error) Fail("delete", path, error.value());
    return deleted;
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code missing;
    // A folder that cannot be opened gives no entries, and so an empty list.
    for (const auto& entry : fs::directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // The system lists entries in no fixed order.
    std::ranges::sort(files);
    return files;
}

}  // namespace engine
