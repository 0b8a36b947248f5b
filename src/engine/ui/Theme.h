/*
 * Holds the colours, text styles, lengths and box styles of the interface as compile-time
 * constants. Some entries are built from earlier ones, so their order matters and one changed
 * value can reach several others.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/render/paint/Painter.h"
#include "engine/render/text/TextStyle.h"

// The one look of the interface. Lengths are canvas units: pixels at 1280x720.
namespace ui {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace color {
inline constexpr Color kSpace = Color::Hex(0x050B14);
inline constexpr Color kScrim = kSpace.WithAlpha(0.6f);
inline constexpr Color kPanel = Color::Hex(0x0A131C);
inline constexpr Color kCard = Color::Hex(0x101B26);
inline constexpr Color kControl = Color::Hex(0x1A2938);
inline constexpr Color kControlHover = Color::Hex(0x25394C);
inline constexpr Color kBorder = Color::Hex(0x33495E);
inline constexpr Color kBorderHover = Color::Hex(0x4C6882);
inline constexpr Color kTrack = Color::Hex(0x223344);
// An alias: a new kControl recolours the dividers along with the controls, and kTooltipBox too.
inline constexpr Color kDivider = kControl;

// EventSystem draws each canvas with this as the inherited colour, and outlines the focus ring
// with it.
inline constexpr Color kText = Color::Hex(0xF3EFE4);
inline constexpr Color kSecondary = Color::Hex(0xA3B4C3);
inline constexpr Color kDisabled = Color::Hex(0x6B7D8E);
inline constexpr Color kOnAccent = Color::Hex(0x1C1504);

inline constexpr Color kAccent = Color::Hex(0xFFC34D);
inline constexpr Color kAccentEdge = Color::Hex(0xFFD986);
inline constexpr Color kAccentHover = Color::Hex(0xFFD277);
inline constexpr Color kAccentPressed = Color::Hex(0xE5A832);
inline constexpr Color kSelected = Color::Hex(0x352E1B);
inline constexpr Color kSelectedBorder = Color::Hex(0x8F7232);

inline constexpr Color kGain = Color::Hex(0x5FD6A0);
inline constexpr Color kGainTint = Color::Hex(0x12352F);
inline constexpr Color kTraffic = Color::Hex(0x6CC4F5);
inline constexpr Color kOrange = Color::Hex(0xFF9A45);
inline constexpr Color kOrangeTint = Color::Hex(0x3A2716);
// EventSystem registers this and kOrange as the text styles named red and orange, so a change here
// also shows in text that uses them.
inline constexpr Color kRed = Color::Hex(0xFF6B6B);
inline constexpr Color kCountry = Color::Hex(0x368F90);
inline constexpr Color kAirportCode = Color::Hex(0x4596B9);
inline constexpr Color kMuted = Color::Hex(0x8E8662);
}  // namespace color

namespace font {
using engine::TextStyle;
inline constexpr TextStyle kTitle{
    .size = 100, .lineHeight = 112, .weight = 700, .tracking = -3, .display = true};
// Tabular figures share one width, so a running number does not shift as its digits change.
inline constexpr TextStyle kFigure{.size = 28, .lineHeight = 34, .weight = 700, .tabularFigures = true};
inline constexpr TextStyle kHeading{.size = 22, .lineHeight = 28, .weight = 700};
inline constexpr TextStyle kSubheading{.size = 16, .lineHeight = 22, .weight = 600};
inline constexpr TextStyle kBody{.size = 14, .lineHeight = 20, .weight = 500};
// Shares its size and line height with kBody and kValue, so swapping among them keeps the height
// of a line.
inline constexpr TextStyle kStrong{.size = 14, .lineHeight = 20, .weight = 600};
inline constexpr TextStyle kValue{
    .size = 14, .lineHeight = 20, .weight = 600, .tabularFigures = true, .align = engine::TextAlign::Right};
inline constexpr TextStyle kSmall{.size = 12, .lineHeight = 16, .weight = 500};
inline constexpr TextStyle kCaption{
    .size = 11, .lineHeight = 16, .weight = 600, .tracking = 0.9f, .capitals = true};
}  // namespace font

/// The screen's margin, and the gap between panels and between cards.
inline constexpr float kGap = 12;
// Greater than kPanelRadius, so content inset by this much clears a panel's rounded corners.
inline constexpr float kPadding = 16;
/// The least height of anything that is pressed.
inline constexpr float kTouch = 44;
inline constexpr float kPanelRadius = 14;
// The focus ring lies 5 units outside a control and adds those 5 to this radius, 15 in all, which
// keeps the two corners concentric.
inline constexpr float kControlRadius = 10;
inline constexpr float kChipRadius = 6;
inline constexpr float kBlendSeconds = 0.12f;

// The values are the fill, the corner radius, the border colour and the border width.
inline constexpr engine::BoxStyle kPanelBox{color::kPanel, kPanelRadius, color::kBorder, 1};
inline constexpr engine::BoxStyle kCardBox{color::kCard, kControlRadius, color::kTrack, 1};
inline constexpr engine::BoxStyle kTooltipBox{color::kControl, kChipRadius, color::kBorderHover, 1};
// Up is positive y, as in the navigation steps, so an offset of -8 drops the shadow downward.
inline constexpr engine::ShadowStyle kPanelShadow{Color::Hex(0x02060C, 0.45f), 24, {0, -8}};

}  // namespace ui
