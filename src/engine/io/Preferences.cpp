/*
 * Keeps no table in memory: each call reads the file anew, and a change writes the whole table
 * back. Changes hold a lock around both steps; without it, two threads that set different keys
 * could each write a table that lacks the other's. Readers take no lock, as the file is replaced
 * in one step.
 */
#include "engine/io/Preferences.h"

#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

/// Makes reading, changing and writing the file one step.
std::mutex changeMutex;

std::filesystem::path File() {
    return Paths::UserConfig() / "preferences.json";
}

Table Read() {
    try {
        if (FileExists(File())) return ReadJsonFile<Table>(File());
    } catch (const std::runtime_error& error) {
        // JsonError and FileError both end here, and the table then counts as empty.
        log::Error("{}", error.what());
    }
    return {};
}

void Write(const Table& table) {
    try {
        WriteFile(File(), ToJson(table));
    } catch (const FileError& error) {
        log::Error("{}", error.what());
    }
}

}  // namespace

std::string Preferences::GetString(std::string_view key) {
    // A missing key is added to this temporary table only, which gives the empty text.
    return Read()[std::string(key)];
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    const std::scoped_lock lock(changeMutex);
    Table table = Read();
    table[std::string(key)] = value;
    Write(table);
}

bool Preferences::HasKey(std::string_view key) {
    return Read().contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const std::scoped_lock lock(changeMutex);
    Table table = Read();
    if (table.erase(std::string(key)) > 0) Write(table);
}

}  // namespace engine
