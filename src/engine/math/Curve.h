#pragma once

#include <vector>

namespace engine {

/// A smooth curve through keys, each with its own slope. Outside the keys it stays level.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    std::vector<Key> keys;  ///< In rising order of time.

    float Evaluate(float time) const;
};

}  // namespace engine
