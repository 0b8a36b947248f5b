/*
 * Gives the three tables of a DataPlayer one set of operations by pairing each key list with its
 * value list. Lookup is a linear search that stops at the first match, and the other methods build
 * on it or on EraseAt. A view holds references, so it must not outlive its record, and the caller
 * does the locking.
 */
#pragma once

#include <algorithm>
#include <string_view>

#include "app/save/DataPlayer.h"

namespace airline::SaveSystem {

/// A view of one table of a DataPlayer that keeps its keys and values in step. It takes no lock.
template <class Value>
struct Table {
    std::vector<SharedText>& keys;
    std::vector<Value>& values;

    // Null means that the key is missing; a stored null text gives a pointer to a null value.
    // Adding or erasing pairs can invalidate the pointer.
    Value* Find(std::string_view key) const {
        const auto found =
            std::ranges::find_if(keys, [key](const SharedText& other) { return *other == key; });
        return found == keys.end() ? nullptr : &values[found - keys.begin()];
    }

    Value Get(std::string_view key) const {
        const Value* value = Find(key);
        return value ? *value : Value{};
    }

    void Set(std::string_view key, Value value) const {
        if (Value* old = Find(key)) {
            *old = std::move(value);
            return;
        }
        keys.push_back(std::make_shared<const std::string>(key));
        values.push_back(std::move(value));
    }

    void Delete(std::string_view key) const {
        if (const Value* value = Find(key)) EraseAt(value - values.data());
    }

    void DeleteIf(const auto& matches) const {
        // Runs backwards, since erasing shifts only the pairs already checked. The index is
        // signed, so an empty table starts at -1 and ends at once.
        for (std::ptrdiff_t index = std::ssize(keys) - 1; index >= 0; --index) {
            if (matches(*keys[index])) EraseAt(index);
        }
    }

    void EraseAt(std::ptrdiff_t index) const {
        keys.erase(keys.begin() + index);
        values.erase(values.begin() + index);
    }
};

inline Table<std::int32_t> Ints(DataPlayer& record) {
    return {record._intName, record._int};
}
inline Table<float> Floats(DataPlayer& record) {
    return {record._floatName, record._float};
}
inline Table<SharedText> Texts(DataPlayer& record) {
    return {record._stringName, record._string};
}

}  // namespace airline::SaveSystem
