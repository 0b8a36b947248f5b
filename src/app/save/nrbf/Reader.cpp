/*
 * Turns a parsed Graph into the save record by following references from the root to each list, on
 * to its array and from there to the texts. Read takes the lists in pairs of keys and values; for
 * each pair ReadTable has ListAt check both lists, and then Fill copies them out. The result owns
 * or shares its contents and no longer needs the input bytes.
 */
#include <algorithm>
#include <cstring>

#include "app/save/nrbf/Graph.h"
#include "app/save/nrbf/Nrbf.h"

namespace airline::nrbf {
namespace {

using SaveSystem::SharedText;

/// The first `size` elements of an array are a list's entries.
struct List {
    const Graph::Array& items;
    std::size_t size;
};

// An Instance of a list has the id of its storage in slot 0 and its size in slot 1. Matching both
// element types is what lets Fill copy the numbers as raw bytes.
List ListAt(const Graph& graph, std::size_t member) {
    const Graph::Instance& list = Resolve(graph.lists, Resolve(graph.roots, graph.rootId).members[member]);
    const Graph::Array& items = Resolve(graph.arrays, list.members[0]);
    const std::int32_t size = list.members[1];
    Require(list.element == kRootElements[member] && items.element == list.element,
            "A list has the wrong type");
    // Spare room is allowed: a list of 3 in storage for 4 leaves out the last element.
    Require(size >= 0 && size <= items.length, "A list is longer than its storage");
    return {items, static_cast<std::size_t>(size)};
}

// Positions without an entry stay null, and entries past the list's size are dropped.
void Fill(const Graph& graph, const List& list, std::vector<SharedText>& texts) {
    texts.resize(list.size);
    for (const Graph::TextEntry& entry : list.items.texts) {
        const SharedText& text = entry.text ? entry.text : Resolve(graph.texts, entry.reference);
        Require(text != nullptr, "A reference fits more than one text");
        if (entry.index < std::ssize(texts)) texts[entry.index] = text;
    }
}

template <class Number>
void Fill(const Graph& /*graph*/, const List& list, std::vector<Number>& numbers) {
    numbers.resize(list.size);
    // An empty vector's data() may be null, which memcpy does not allow even for zero bytes.
    if (list.size > 0) std::memcpy(numbers.data(), list.items.numbers.data(), list.size * sizeof(Number));
}

void ReadTable(const Graph& graph, std::size_t firstMember, std::vector<SharedText>& keys, auto& values) {
    const List keyList = ListAt(graph, firstMember);
    const List valueList = ListAt(graph, firstMember + 1);
    Require(keyList.size == valueList.size, "Keys and values do not pair up");
    // Every key takes up bytes of the file, so this also bounds what is allocated below.
    Require(keyList.size <= keyList.items.texts.size(), "A key is missing");
    Fill(graph, keyList, keys);
    // Still needed after the count above: texts at 0 and 2 are enough for a size of 2, yet
    // position 1 is null.
    Require(std::ranges::count(keys, nullptr) == 0, "A key is missing");
    Fill(graph, valueList, values);
}

}  // namespace

SaveSystem::DataPlayer Read(std::string_view bytes) {
    const Graph graph = Parse(bytes);
    SaveSystem::DataPlayer record;
    ReadTable(graph, 0, record._intName, record._int);
    ReadTable(graph, 2, record._floatName, record._float);
    ReadTable(graph, 4, record._stringName, record._string);
    return record;
}

}  // namespace airline::nrbf
