/*
 * Escapes texts and grows the buffer that the values go into. Bytes are written through a raw
 * pointer with no check for each, so WriteText first asks Room for the most that its text can
 * take, and then hands the end it reached to EndValue, which adds the comma.
 */
#include "engine/io/JsonWriter.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/io/JsonCursor.h"

namespace engine {
namespace {

constexpr std::size_t kFirstCapacity = 4096;
constexpr std::size_t kGrowth = 4;
constexpr std::size_t kLongestEscape = 6;

char* Escape(char letter, char* out) {
    constexpr std::string_view kSpecial = "\"\\\n\r\t\b\f";
    // Matches kSpecial place by place: a newline is at index 2 there and becomes a backslash and
    // the n at index 2 here.
    constexpr std::string_view kEscaped = "\"\\nrtbf";
    if (const auto index = kSpecial.find(letter); index != std::string_view::npos) {
        *out++ = '\\';
        *out++ = kEscaped[index];
    } else if (static_cast<unsigned char>(letter) < ' ') {
        out = fmt::format_to(out, "\\u{:04x}", static_cast<int>(letter));
    } else {
        *out++ = letter;
    }
    return out;
}

}  // namespace

std::string JsonWriter::Text() const {
    // The last byte is the comma after the value and is left out. Before the first value there is
    // no buffer.
    return cursor_ ? PaddedJson({buffer_.get(), static_cast<std::size_t>(cursor_ - 1 - buffer_.get())})
                   : std::string();
}

void JsonWriter::WriteNonFinite(double value) {
    if (std::isnan(value)) return WriteText("NaN");
    WriteText(value > 0 ? "Infinity" : "-Infinity");
}

void JsonWriter::WriteText(std::string_view text) {
    // Six bytes are the worst case for one letter, and 2 are for the quotes: 10 letters ask for
    // 62.
    char* out = Room(text.size() * kLongestEscape + 2);
    *out++ = '"';
    for (const char letter : text) out = Escape(letter, out);
    *out++ = '"';
    EndValue(out);
}

void JsonWriter::Grow(std::size_t size) {
    const std::size_t used = cursor_ - buffer_.get();
    const std::size_t capacity = std::max({kFirstCapacity, used * kGrowth, used + size});
    auto larger = std::make_unique_for_overwrite<char[]>(capacity);
    std::copy_n(buffer_.get(), used, larger.get());
    // The old buffer is freed here, so both pointers have to be set anew, and one got from Room
    // earlier is dead.
    buffer_ = std::move(larger);
    cursor_ = buffer_.get() + used;
    end_ = buffer_.get() + capacity;
}

}  // namespace engine
