#pragma once

#include <bit>
#include <cstdint>

#include "engine/math/Random.h"

namespace airline {

/// A small random generator for one owner's private use. A draw is made from the state before its step.
class Xorshift {
public:
    explicit Xorshift(std::uint32_t seed = 1) : state_(seed) { Step(); }

    /// Seeded from the game's random source, never with 0: from there the generator would not move.
    static Xorshift Seeded() {
        return Xorshift(static_cast<std::uint32_t>(std::max(engine::Random::Range(0, 999999), 1)));
    }

    /// From `min` up to but not including `max`.
    int NextInt(int min, int max) {
        const auto span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
        return static_cast<int>(static_cast<std::uint32_t>(min) +
                                static_cast<std::uint32_t>(std::uint64_t{Step()} * span >> 32U));
    }

    float NextFloat() { return std::bit_cast<float>(0x3F800000U | Step() >> 9U) - 1.0f; }
    float NextFloat(float min, float max) { return NextFloat() * (max - min) + min; }

    /// Two generators that compare equal make the same draws from here on.
    bool operator==(const Xorshift&) const = default;

private:
    std::uint32_t Step() {
        const std::uint32_t before = state_;
        state_ ^= state_ << 13U;
        state_ ^= state_ >> 17U;
        state_ ^= state_ << 5U;
        return before;
    }

    std::uint32_t state_;
};

}  // namespace airline
