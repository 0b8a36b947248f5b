#pragma once

#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/JsonReader.h"
#include "engine/io/JsonWriter.h"

// A record lists its saved fields once, in order, and needs no header to do so:
//
//     struct Ticket {
//         int cityID = 0;
//         float current = 0;
//
//         void Fields(auto& field) {
//             field("cityID", cityID);
//             field("current", current);
//         }
//     };
//
// A field is a bool, number, enum, string, vector of two or three floats, another record, or a list, array,
// map, optional or smart pointer of these. Members are read in any order, and a missing one keeps its
// default. Enums are written as numbers. One with a function beside it is also read by name, and checked:
//
//     constexpr auto EnumNames(Side) { return std::array<std::string_view, 2>{"Left", "Right"}; }

namespace engine {

template <class T>
std::string ToJson(const T& value) {
    JsonWriter writer;
    writer.Write(value);
    return writer.Text();
}

/// Reads over `value`. Throws JsonError, and may by then have changed a part of it.
template <class T>
void ReadJson(std::string_view text, T& value, JsonMode mode = JsonMode::Lenient,
              std::string_view source = {}) {
    JsonCursor cursor(text, source);
    JsonReader(cursor, mode).Read(value);
}

/// Throws JsonError.
template <class T>
T FromJson(std::string_view text, JsonMode mode = JsonMode::Lenient) {
    T value{};
    ReadJson(text, value, mode);
    return value;
}

/// The same for a string, which is read where it is when it has room behind it: see PaddedJson.
template <class T, std::same_as<std::string> Text>
T FromJson(const Text& text, JsonMode mode = JsonMode::Lenient) {
    T value{};
    JsonCursor cursor(text, {}, text.capacity());
    JsonReader(cursor, mode).Read(value);
    return value;
}

/// Reads a data file. Throws FileError or JsonError; both name the file.
template <class T>
T ReadJsonFile(const std::filesystem::path& path, JsonMode mode = JsonMode::Strict) {
    T value{};
    ReadJson(ReadFile(path), value, mode, path.native());
    return value;
}

}  // namespace engine
