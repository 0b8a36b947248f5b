#pragma once

#include <thread>
#include <vector>

#include "engine/render/image/Sprite.h"
#include "sim/city/Country.h"

namespace airline {

/// Draws the countries' flags on a thread of its own, so that no list stutters when it first shows one.
/// Dropping the thread stops it.
[[nodiscard]] inline std::jthread PreloadFlags(std::vector<Country> countries) {
    return std::jthread([countries = std::move(countries)](const std::stop_token& stop) {
        for (const Country& country : countries) {
            if (stop.stop_requested()) return;
            engine::Sprite::Flag(country.sprite).Exists();
        }
    });
}

}  // namespace airline
