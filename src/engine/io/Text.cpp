/*
 * Splits and trims texts as plain bytes, and leaves letter case and sorting to ICU. For a change
 * of case the text goes from UTF-8 to ICU's own string and back, while names are compared as UTF-8
 * directly.
 */
#include "engine/io/Text.h"

#include <map>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <unicode/coll.h>
#include <unicode/unistr.h>

namespace engine {
namespace {

icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string Encode(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

// Each thread has its own collators, so no lock is needed, and the reference stays good until the
// thread ends. An entry left empty by a failure is tried again at the next call.
const icu::Collator& CollatorOf(std::string_view language) {
    thread_local std::map<std::string, std::unique_ptr<icu::Collator>> collators;
    const std::string name(language);
    auto& collator = collators[name];
    if (!collator) {
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale(name.c_str()), status));
        if (!collator)
            throw std::runtime_error(fmt::format("No sorting rules for {}: {}", name, u_errorName(status)));
    }
    return *collator;
}

}  // namespace

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` gives back the text unchanged, as Split then leaves it whole.
    return fmt::to_string(fmt::join(Split(text, from), to));
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // The pieces point into the text and are one more than the separators found: "a,,b" split at
    // "," gives "a", "" and "b", and an empty text gives one empty piece.
    while (!separator.empty()) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) break;
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return text.substr(text.size());
    // In "  ab " the first is 2 and the last 3, so 2 bytes are kept.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    return Encode(Decode(text).toLower(icu::Locale::getRoot()));
}

std::string ToUpper(std::string_view text) {
    return Encode(Decode(text).toUpper(icu::Locale::getRoot()));
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // Folding turns ß into ss, so "STRASSE" is found in "Straße".
    return Contains(Encode(Decode(text).foldCase()), Encode(Decode(part).foldCase()));
}

int CompareNames(std::string_view left, std::string_view right, std::string_view language) {
    UErrorCode status = U_ZERO_ERROR;
    return CollatorOf(language).compareUTF8(left, right, status);
}

}  // namespace engine
