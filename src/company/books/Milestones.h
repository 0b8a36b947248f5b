#pragma once

#include <string_view>
#include <vector>

#include "sim/Units.h"

namespace airline {

/// The figures that achievements are given for. Profit and revenue are those of the last seven days.
struct Milestones {
    int traffic = 0;
    Money profit = 0;
    int routes = 0;
    Money revenue = 0;
    Money assets = 0;

    /// The ids of all that these figures earn.
    std::vector<std::string_view> Reached() const;
};

}  // namespace airline
