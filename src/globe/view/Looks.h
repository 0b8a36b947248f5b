#pragma once

#include <string_view>

#include "engine/render/world/LineRenderer.h"
#include "engine/render/world/SpriteRenderer.h"

/// The colours and measures of what stands on the globe. Lengths are in points.
namespace airline::look {

inline constexpr auto kInk = engine::Color::Hex(0x0A131C);
inline constexpr auto kRoute = engine::Color::Hex(0xFFC34D);
inline constexpr auto kHeldRoute = engine::Color::Hex(0xFF6B6B);
inline constexpr auto kHighlight = engine::Color::Hex(0xF3EFE4);
inline constexpr auto kTape = engine::Color::Hex(0x8FDCFF);

/// Half the smallest target that a finger can hit.
inline constexpr float kPickRadius = 22;

/// By a city's `nameIcon`.
engine::Color ContinentColor(std::string_view continent);

/// Of a city's marker, without its outline.
float CityRadius(int level);

/// Adds an empty line that looks like a route.
engine::LineRenderer& AddRouteLine(engine::Object& object);

/// The picture of a flying model seen from above. All are drawn to one scale, so the larger models look
/// larger.
engine::Sprite AirplaneShape(std::string_view model);
/// Adds the shape of an airplane, pointing where `heading` does, with its shadow.
void AddAirplaneShape(engine::Object& object, engine::Object& heading, engine::Sprite shape,
                      engine::Color color);

}  // namespace airline::look
