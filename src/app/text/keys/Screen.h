/*
 * Gives compile-time names to the text keys m_520 to m_539, numbered without a gap in the order of
 * declaration. Each constant holds a key and not the wording, so it has to be looked up before it
 * is shown, as Popup does with GetWord for its close caption. A changed number points the same
 * name at another text.
 */
#pragma once

#include "app/text/Keys.h"

namespace airline::text {

inline constexpr auto kRailCompany = "m_520";
inline constexpr auto kRailAirplanes = "m_521";
inline constexpr auto kRailMarket = "m_522";
inline constexpr auto kRailCities = "m_523";
inline constexpr auto kRailBanks = "m_524";
inline constexpr auto kRailProblems = "m_525";
inline constexpr auto kRailMeasure = "m_526";
inline constexpr auto kMeasureHint = "m_527";
inline constexpr auto kMapCityLevel = "m_528";
inline constexpr auto kMapAirplaneClass = "m_529";
inline constexpr auto kMeasuredPassengers = "m_530";
inline constexpr auto kCalculatingPaths = "m_531";
inline constexpr auto kPauseTitle = "m_532";
inline constexpr auto kPauseResume = "m_533";
inline constexpr auto kPauseSave = "m_534";
inline constexpr auto kPauseToMenu = "m_535";
inline constexpr auto kPauseUnsavedWarning = "m_536";
inline constexpr auto kPauseSaving = "m_537";
inline constexpr auto kPauseSaved = "m_538";
inline constexpr auto kPauseSaveFailed = "m_539";

}  // namespace airline::text
