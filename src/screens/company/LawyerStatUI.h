#pragma once

#include <string>

namespace airline {

/// The hint on the report's line for lawyers.
struct LawyerStatUI {
    /// What the last seven days' legal costs were for, one kind to a line.
    static std::string GetData();
};

}  // namespace airline
