#pragma once

#include <optional>
#include <unordered_map>

#include "app/save/nrbf/Format.h"
#include "app/save/nrbf/Nrbf.h"

namespace airline::nrbf {

using Id = std::int32_t;

/// The objects of a stream, with their references not yet followed. Each kind has a table of its own and can
/// only refer to the next kind (root, list, array, text), so a cycle ends as a reference to nothing.
struct Graph {
    /// A root or a list. Its members, in the order of kRootMembers or kListMembers, are ids or numbers.
    struct Instance {
        /// None for a root.
        std::optional<Element> element;
        std::array<std::int32_t, kRootMembers.size()> members{};
    };

    /// An element of a text array that is not null: the text itself, or else the id of one.
    struct TextEntry {
        std::int32_t index = 0;
        SaveSystem::SharedText text;
        Id reference = 0;
    };

    /// A few bytes can stand for two thousand million nulls, so those are never stored.
    struct Array {
        Element element = Element::String;
        std::int32_t length = 0;
        std::string_view numbers;
        std::vector<TextEntry> texts;
    };

    Id rootId = 0;
    std::unordered_map<Id, Instance> roots;
    std::unordered_map<Id, Instance> lists;
    std::unordered_map<Id, Array> arrays;
    /// Some writers give all texts one id. That is harmless until it is referred to, and is marked by null.
    std::unordered_map<Id, SaveSystem::SharedText> texts;
};

/// The result points into `bytes`. Throws FormatError.
Graph Parse(std::string_view bytes);

inline void Require(bool condition, const char* problem) {
    if (!condition) throw FormatError(problem);
}

template <class T>
const T& Resolve(const std::unordered_map<Id, T>& table, Id id) {
    const auto found = table.find(id);
    Require(found != table.end(), "A reference leads nowhere, or to the wrong kind of object");
    return found->second;
}

}  // namespace airline::nrbf
