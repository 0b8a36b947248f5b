#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <type_traits>

#include "engine/math/Checked.h"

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

/// The sum of `figure` over the list, in the figure's own type and checked for overflow. The figure is a
/// member, a method or a function of an entry; through a pointer, where the list holds pointers.
template <class List, class Figure>
auto SumOf(const List& list, const Figure& figure) {
    using Entry = std::ranges::range_reference_t<const List>;
    std::remove_cvref_t<std::invoke_result_t<const Figure&, Entry>> sum = 0;
    for (const auto& entry : list) engine::AddTo(sum, std::invoke(figure, entry));
    return sum;
}

}  // namespace airline
