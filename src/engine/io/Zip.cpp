#include "engine/io/Zip.h"

#include <algorithm>

#include <fmt/format.h>
#include <zip.h>

#include "engine/threads/Worker.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChunkBytes = 1 << 16;

[[noreturn]] void Fail(const fs::path& archive, std::string_view reason) {
    throw FileError(fmt::format("{}: {}", archive.string(), reason));
}

ZipHandle Open(const fs::path& path, int flags) {
    int code = 0;
    ZipHandle archive(zip_open(path.c_str(), flags, &code), zip_discard);
    if (archive) return archive;

    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    Fail(path, reason);
}

}  // namespace

ZipReader::ZipReader(fs::path archive, const std::string& password)
    : path_(std::move(archive)), archive_(Open(path_, ZIP_RDONLY)) {
    if (!password.empty()) zip_set_default_password(archive_.get(), password.c_str());
}

std::vector<ZipReader::Entry> ZipReader::Entries() const {
    std::vector<Entry> entries(static_cast<std::size_t>(zip_get_num_entries(archive_.get(), 0)));
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const char* name = zip_get_name(archive_.get(), index, 0);
        if (!name) Fail(path_, zip_strerror(archive_.get()));
        entries[index] = {index, name};
    }
    return entries;
}

void ZipReader::Read(const Entry& entry, const std::function<void(std::string_view)>& sink) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        zip_fopen_index(archive_.get(), entry.index, 0), zip_fclose);
    if (!file) Fail(path_, zip_strerror(archive_.get()));

    std::string chunk(kChunkBytes, '\0');
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0) Fail(path_, zip_file_strerror(file.get()));
        if (StopRequested()) Fail(path_, "reading was cancelled");
        sink({chunk.data(), static_cast<std::size_t>(count)});
    }
}

bool ZipReader::Entry::LeadsOut() const {
    std::string path = name;
    std::ranges::replace(path, '\\', '/');
    const fs::path normal = fs::path(path).lexically_normal();
    return normal.has_root_path() || (!normal.empty() && *normal.begin() == "..");
}

void ZipReader::ExtractTo(const fs::path& folder) const {
    for (const Entry& entry : Entries()) {
        const fs::path name = fs::path(entry.name).lexically_normal();
        if (entry.IsFolder() || name.empty() || entry.LeadsOut()) continue;
        AtomicFile file(folder / name);
        Read(entry, [&file](std::string_view bytes) { file.Write(bytes); });
        file.Commit();
    }
}

ZipWriter::ZipWriter(fs::path archive, unsigned level, std::string password)
    : path_(std::move(archive)),
      level_(level),
      password_(std::move(password)),
      archive_(Open(path_, ZIP_CREATE | ZIP_TRUNCATE)) {}

void ZipWriter::Add(const std::string& name, std::string content) {
    const std::string& kept = contents_.emplace_front(std::move(content));
    AddSource(name, zip_source_buffer(archive_.get(), kept.data(), kept.size(), 0));
}

void ZipWriter::AddFile(const std::string& name, const fs::path& file) {
    if (!FileExists(file)) Fail(file, "no such file");
    // The source brings the time along. Setting it afterwards would spoil the password check.
    AddSource(name, zip_source_file(archive_.get(), file.c_str(), 0, -1));
}

void ZipWriter::AddSource(const std::string& name, zip_source* source) {
    zip_t* archive = archive_.get();
    const zip_int64_t added = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) {
        zip_source_free(source);
        Fail(path_, zip_strerror(archive));
    }

    const auto index = static_cast<zip_uint64_t>(added);
    const zip_uint16_t protection = password_.empty() ? ZIP_EM_NONE : ZIP_EM_TRAD_PKWARE;
    if (zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, level_) != 0 ||
        zip_file_set_encryption(archive, index, protection, password_.c_str()) != 0) {
        Fail(path_, zip_strerror(archive));
    }
}

void ZipWriter::Close() {
    if (zip_get_num_entries(archive_.get(), 0) == 0) {
        // libzip writes no file for an archive without entries. Such an archive is just its end record.
        constexpr std::size_t kEndRecordBytes = 22;
        std::string endRecord = "PK\5\6";
        endRecord.resize(kEndRecordBytes);
        archive_.reset();
        return WriteFile(path_, endRecord);
    }

    const auto isCancelled = [](zip_t*, void*) { return StopRequested() ? 1 : 0; };
    zip_register_cancel_callback_with_state(archive_.get(), isCancelled, nullptr, nullptr);
    if (zip_close(archive_.get()) != 0) Fail(path_, zip_strerror(archive_.get()));
    std::ignore = archive_.release();
}

}  // namespace engine
