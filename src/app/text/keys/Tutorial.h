/*
 * Gives compile-time names to two separate runs of text keys: m_950 to m_975 for the kLesson
 * constants and m_302 to m_322 for the kBubble ones. The constants hold keys and not wording, so a
 * text has to be looked up by its key before it can be shown. Nothing checks here that a key has a
 * text, and two names given the same number would still compile.
 */
#pragma once

#include "app/text/Keys.h"

namespace airline::text {

// `auto` makes each constant a `const char*`. Comparing two with == therefore compares addresses
// and not letters, and joining two with + does not compile until one side is a std::string.
inline constexpr auto kLessonBack = "m_950";
inline constexpr auto kLessonNext = "m_951";
inline constexpr auto kLessonSkip = "m_952";
inline constexpr auto kLessonDone = "m_953";
inline constexpr auto kLessonWelcomeTitle = "m_954";
inline constexpr auto kLessonWelcome = "m_955";
inline constexpr auto kLessonMouse = "m_956";
inline constexpr auto kLessonTouch = "m_957";
inline constexpr auto kLessonGamepad = "m_958";
inline constexpr auto kLessonGoal = "m_959";
inline constexpr auto kLessonSaving = "m_960";
inline constexpr auto kLessonOpenMarket = "m_961";
inline constexpr auto kLessonMarketTitle = "m_962";
inline constexpr auto kLessonMarketOffers = "m_963";
inline constexpr auto kLessonMarketLeasing = "m_964";
inline constexpr auto kLessonMarketClass = "m_965";
inline constexpr auto kLessonMarketTry = "m_966";
inline constexpr auto kLessonCompanyTitle = "m_967";
inline constexpr auto kLessonCompanyReport = "m_968";
inline constexpr auto kLessonCompanyLevel = "m_969";
inline constexpr auto kLessonCompanyChallenges = "m_970";
inline constexpr auto kLessonCityTitle = "m_971";
inline constexpr auto kLessonCityPassengers = "m_972";
inline constexpr auto kLessonCityTransfers = "m_973";
inline constexpr auto kLessonCityImprovements = "m_974";
inline constexpr auto kLessonCityWeather = "m_975";
// The numbering falls back here, from m_975 to m_302, so a key cannot be worked out from its
// position in the list.
inline constexpr auto kBubbleOffer = "m_302";
inline constexpr auto kBubbleYear = "m_303";
inline constexpr auto kBubbleClass = "m_304";
inline constexpr auto kBubbleClassFilter = "m_305";
inline constexpr auto kBubbleRepairFilter = "m_306";
inline constexpr auto kBubbleBrokenFilter = "m_307";
inline constexpr auto kBubbleRoutes = "m_308";
inline constexpr auto kBubbleRouteAirplanes = "m_309";
inline constexpr auto kBubbleRepairBar = "m_310";
inline constexpr auto kBubbleFlight = "m_311";
inline constexpr auto kBubbleTickets = "m_312";
inline constexpr auto kBubbleLevel = "m_313";
inline constexpr auto kBubbleBalance = "m_314";
inline constexpr auto kBubbleLevelBars = "m_315";
inline constexpr auto kBubbleTotals = "m_316";
inline constexpr auto kBubbleRevenue = "m_317";
inline constexpr auto kBubbleCosts = "m_318";
inline constexpr auto kBubbleProfit = "m_319";
inline constexpr auto kBubbleChart = "m_320";
inline constexpr auto kBubbleFleet = "m_321";
inline constexpr auto kBubbleChallenges = "m_322";

}  // namespace airline::text
