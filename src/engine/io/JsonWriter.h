#pragma once

#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "engine/io/JsonShapes.h"

namespace engine {

/// Turns values into compact JSON text; see Json.h. Every value is followed by a comma, and a closing
/// bracket takes the place of the last one, so no loop has to ask whether it is at its first element.
class JsonWriter {
public:
    template <class T>
    void Write(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            value ? Append("true,") : Append("false,");
        } else if constexpr (std::is_enum_v<T>) {
            Write(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::integral<T>) {
            WriteNumber(value);
        } else if constexpr (std::floating_point<T>) {
            std::isfinite(value) ? WriteNumber(value) : WriteNonFinite(value);
        } else if constexpr (json::Text<T>) {
            WriteText(value);
        } else if constexpr (json::Nullable<T>) {
            value ? Write(*value) : Append("null,");
        } else if constexpr (json::Map<T>) {
            Append("{");
            for (const auto& [key, entry] : value) WriteEntry(key, entry);
            Close('}');
        } else if constexpr (json::List<T>) {
            Append("[");
            for (const typename T::value_type& element : value) Write(element);
            Close(']');
        } else {
            Append("{");
            // One list of fields serves reading too, so it cannot be const. Nothing is changed here.
            json::VisitFields(const_cast<T&>(value), *this);
            Close('}');
        }
    }

    /// Writes one field of a record.
    template <std::size_t Size>
    void operator()(const char (&name)[Size], const auto& value) {
        char* const start = Room(Size + 2);
        start[0] = '"';
        std::memcpy(start + 1, name, Size - 1);
        std::memcpy(start + Size, "\":", 2);  // NOLINT(bugprone-not-null-terminated-result): not a C string
        cursor_ = start + Size + 2;
        Write(value);
    }

    /// The text of the value written, with room behind it for reading it again: see PaddedJson.
    std::string Text() const;

private:
    static constexpr std::size_t kLongestNumber = 32;

    /// JSON has no number for these, so they go by name.
    void WriteNonFinite(double value);
    void WriteText(std::string_view text);
    void Grow(std::size_t size);

    void WriteNumber(auto value) {
        char* const start = Room(kLongestNumber);
        EndValue(std::to_chars(start, start + kLongestNumber, value).ptr);
    }

    template <class Key>
    void WriteEntry(const Key& key, const auto& value) {
        if constexpr (std::integral<Key>) {
            WriteText(std::to_string(key));
        } else {
            WriteText(key);
        }
        cursor_[-1] = ':';
        Write(value);
    }

    /// The cursor, with room behind it for `size` bytes and a comma.
    char* Room(std::size_t size) {
        if (static_cast<std::size_t>(end_ - cursor_) <= size) [[unlikely]]
            Grow(size + 1);
        return cursor_;
    }

    template <std::size_t Size>
    void Append(const char (&literal)[Size]) {
        char* const start = Room(Size);
        std::memcpy(start, literal, Size - 1);
        cursor_ = start + Size - 1;
    }

    void EndValue(char* end) {
        *end = ',';
        cursor_ = end + 1;
    }

    void Close(char bracket) {
        char* last = Room(1);
        if (last[-1] == ',') --last;
        *last = bracket;
        EndValue(last + 1);
    }

    std::unique_ptr<char[]> buffer_;
    char* cursor_ = nullptr;
    char* end_ = nullptr;
};

}  // namespace engine
