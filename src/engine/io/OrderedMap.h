/*
 * Stores pairs in a vector and finds a key by comparing from the front. The type names, the
 * iterators, clear and operator[] are what lets the JSON reader and writer treat it as a map.
 * Adding through operator[] keeps keys unique, since it looks for the key first.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its entries in the order they were added, also through JSON.
/// Look-ups scan, and adding an entry may move the others.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // Entries are taken as they stand: a key given twice stays twice, and look-ups find the first.
    OrderedMap(std::initializer_list<value_type> entries) : entries_(entries) {}

    auto begin() { return entries_.begin(); }
    auto begin() const { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    auto find(const Key& key) { return std::ranges::find(entries_, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(entries_, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    // The map itself is not const here, so casting away the const that the other overload adds is
    // allowed.
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        const auto entry = find(key);
        if (entry == end()) throw std::out_of_range("The map has no such key");
        return entry->second;
    }

    Value& operator[](const Key& key) {
        const auto entry = find(key);
        return entry != end() ? entry->second : entries_.emplace_back(key, Value{}).second;
    }

    std::size_t erase(const Key& key) {
        return std::erase_if(entries_, [&](const value_type& entry) { return entry.first == key; });
    }

    // Compares the order too: the same entries added in another order are not equal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries_;
};

}  // namespace engine
