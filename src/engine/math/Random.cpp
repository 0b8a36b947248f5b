#include "engine/math/Random.h"

#include <random>

// The standard distributions differ between libraries, and a seed must give the same game everywhere.
namespace engine::Random {
namespace {

std::mt19937 generator;

}  // namespace

void Seed(std::uint32_t seed) {
    generator.seed(seed);
}

int Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset =
        static_cast<std::int64_t>(generator() * static_cast<std::uint64_t>(std::abs(span)) >> 32U);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

float Value() {
    return static_cast<float>(generator() >> 8U) * 0x1p-24f;
}

Vec2 InsideUnitCircle() {
    const float angle = Range(0.0f, glm::two_pi<float>());
    return std::sqrt(Value()) * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace engine::Random
