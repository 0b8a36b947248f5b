#pragma once

#include <cstdint>
#include <string>

namespace airline {

/// The minutes played in all games. Anything but a whole number counts as 0; a decimal one is also replaced.
std::int64_t StoredPlayMinutes();

/// "1d 6h:42m". Days and hours are left out when they are 0; the blank after the days never is.
std::string PlayTimeText(std::int64_t minutes);

}  // namespace airline
