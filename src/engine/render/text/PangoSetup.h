#pragma once

#include "engine/render/text/Fonts.h"
#include "engine/render/text/RichText.h"

namespace engine {

/// The side of an inline sprite and the room it takes in the line, in ems.
inline constexpr float kInlineSpriteSize = 1.15f;
inline constexpr float kInlineSpriteAdvance = 1.25f;

/// Tells Pango everything that affects the shape of a text. The layout is good until the next one is made.
PangoLayout* SetUpPango(const RichText& text, const TextStyle& style, float maxWidth);

}  // namespace engine
