#pragma once

#include <string>
#include <vector>

#include "app/save/SerializableVector3.h"

namespace airline {

/// All of a storm that a save holds.
struct HuricaneSave {
    /// A city that lies in the storm's way.
    struct HitCity {
        static constexpr float kInside = 0;
        static constexpr float kPassed = -1;

        int idCity = 0;
        /// The first point of the track from which the storm covers it.
        int point = 0;
        /// An estimate while the storm approaches, then kInside or kPassed. It is not saved.
        float timeToHit = 0;
        /// The nearest that the eye has come.
        float distance = 0;

        void Fields(auto& field) {
            field("idCity", idCity);
            field("point", point);
            field("distance", distance);
        }
    };

    static constexpr float kNotStarted = -1;
    static constexpr float kSmallest = 2;
    static constexpr float kLargest = 7;

    /// Its track.
    std::string idHuricane;
    /// The last point that it has reached.
    int currentPoint = 0;
    SerializableVector3 position;
    /// Despite the name, its diameter.
    float radius = kNotStarted;
    std::vector<HitCity> hitCities;
    /// The length of the whole track.
    float distance = 0;

    float power() const { return radius / kLargest; }

    void Fields(auto& field) {
        field("idHuricane", idHuricane);
        field("currentPoint", currentPoint);
        field("position", position);
        field("radius", radius);
        field("hitCities", hitCities);
        field("distance", distance);
    }
};

}  // namespace airline
