#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "app/save/DataPlayer.h"

namespace airline::nrbf {

/// Bytes that are not a save record.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Sink = std::function<void(std::string_view bytes)>;

/// Hands the record's stream to `sink` piece by piece. Long texts go out from where they lie.
void Write(const SaveSystem::DataPlayer& record, const Sink& sink);

/// Reads the record in any form that the format allows for it. The bytes need not be trusted: no other
/// class is ever built, and memory use stays in proportion to their number. Throws FormatError.
SaveSystem::DataPlayer Read(std::string_view bytes);

}  // namespace airline::nrbf
