#pragma once

#include <string_view>

#include "engine/io/Text.h"

namespace airline {

/// The number in a link's id such as "city_7"; -1 when there is none.
inline int IdOfLink(std::string_view link) {
    return engine::ParseNumber<int>(link.substr(link.find('_') + 1)).value_or(-1);
}

}  // namespace airline
