#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. Usable from any thread.

namespace engine {

/// `text` with every `from` replaced; what is put in is not searched again.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

std::string_view Trim(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

/// Orders names as a dictionary of `language` ("de", "ja") does: below, at or above zero.
int CompareNames(std::string_view left, std::string_view right, std::string_view language = "en");

/// The number that `text` holds, with nothing but white space around it.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    const char* const end = text.data() + text.size();
    T number{};
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace engine
