#pragma once

#include <vector>

#include "engine/math/Ray.h"
#include "engine/render/image/Bitmap.h"
#include "engine/render/image/GrayMap.h"

namespace airline {

/// The files of data/globe in memory. scripts/make_globe.py makes them and describes their formats.
struct EarthMaps {
    struct Border {
        std::vector<engine::Vec3> points;
        engine::Sphere bounds;
    };

    engine::Bitmap surface;
    /// The distance to the nearest coast, from which the shoreline is cut sharp at any magnification.
    engine::GrayMap coast;
    std::vector<Border> farBorders;
    std::vector<Border> nearBorders;

    /// For any thread. Throws std::runtime_error, naming the file that could not be read.
    static EarthMaps Load();
};

}  // namespace airline
