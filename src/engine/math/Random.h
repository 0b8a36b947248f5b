#pragma once

#include <cstdint>

#include "engine/math/Math.h"

/// The game's uniform random source. Draw from it only while holding the world lock.
namespace engine::Random {

void Seed(std::uint32_t seed);

/// From `min` up to but not including `max`; `min` when the two are equal.
int Range(int min, int max);
float Range(float min, float max);

/// One entry of a list. Throws when it is empty.
template <class List>
const auto& Pick(const List& list) {
    return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(list.size()))));
}

/// From 0 up to 1.
float Value();

Vec2 InsideUnitCircle();

}  // namespace engine::Random
