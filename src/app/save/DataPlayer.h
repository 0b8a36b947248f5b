#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace airline::SaveSystem {

/// A text that is never changed, only replaced, so that a copy of the record copies no characters.
using SharedText = std::shared_ptr<const std::string>;

/// The content of the save file: three tables, each a list of keys and a list of values of equal length.
/// A key is never null; a text value read from a file may be.
struct DataPlayer {
    std::vector<SharedText> _intName;
    std::vector<std::int32_t> _int;
    std::vector<SharedText> _floatName;
    std::vector<float> _float;
    std::vector<SharedText> _stringName;
    std::vector<SharedText> _string;
};

}  // namespace airline::SaveSystem
