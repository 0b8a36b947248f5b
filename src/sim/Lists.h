#pragma once

#include <algorithm>

namespace airline {

bool Contains(const auto& list, const auto& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void AppendOnce(auto& list, const auto& value) {
    if (!Contains(list, value)) list.push_back(value);
}

/// The index of the first entry that passes the test, or -1.
int IndexWhere(const auto& list, const auto& test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace airline
