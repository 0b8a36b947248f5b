/*
 * Names the text keys for the city details and for the lists of cities and routes. They are plain
 * constants with no link between them, so neither their order here nor the gaps in their numbers
 * affect a lookup.
 */
#pragma once

#include "app/text/Keys.h"

namespace airline::text {

inline constexpr auto kCityDirections = "m_1000";
inline constexpr auto kCityShowOnGlobe = "m_1001";
inline constexpr auto kCityWeekTraffic = "m_1002";
inline constexpr auto kCityRunwayClass = "m_1003";
inline constexpr auto kCityInvestment = "m_1004";
inline constexpr auto kCityRunwayEffect = "m_1005";
inline constexpr auto kCityIntervalEffect = "m_1006";
inline constexpr auto kCityInvestmentEffect = "m_1007";
inline constexpr auto kCityFullyImproved = "m_1008";
inline constexpr auto kCityRunwayHint = "m_1009";
inline constexpr auto kCityIntervalHint = "m_1010";
inline constexpr auto kCityInvestmentHint = "m_1011";
inline constexpr auto kCityFees = "m_1012";
inline constexpr auto kCityFeePerPassenger = "m_1013";
inline constexpr auto kCityFeePerSeat = "m_1014";
inline constexpr auto kCityPopular = "m_1015";
inline constexpr auto kCityNoPopular = "m_1016";
inline constexpr auto kCityExpensesToday = "m_1017";
inline constexpr auto kCityWaiting = "m_1018";
inline constexpr auto kCityTransfer = "m_1019";
inline constexpr auto kCityTerminal = "m_1020";
inline constexpr auto kCityInHotel = "m_1021";
inline constexpr auto kCityByDestination = "m_1022";
inline constexpr auto kCityNoDestination = "m_1023";
inline constexpr auto kCityNoTransfers = "m_1024";
inline constexpr auto kCityStormRecovery = "m_1025";
inline constexpr auto kCityDonationHint = "m_1026";
// The column headings and empty-list texts start new runs of numbers, at 1030 for cities and 1040
// for routes, leaving 1027 to 1029 unused in this list.
inline constexpr auto kCitiesColumnCity = "m_1030";
inline constexpr auto kCitiesColumnGrant = "m_1031";
inline constexpr auto kCitiesNoMatch = "m_1032";
inline constexpr auto kRoutesEmpty = "m_1040";
inline constexpr auto kRoutesNoMatch = "m_1041";
inline constexpr auto kRoutesLineOpacity = "m_1042";
inline constexpr auto kRoutesColumnRoute = "m_1043";
inline constexpr auto kRoutesColumnProfit = "m_1044";
// This belongs to the run that starts at m_1030, though it stands last. Check the whole list
// before taking a number: going on from the line above would give m_1045, not m_1034.
inline constexpr auto kCitiesColumnTerminal = "m_1033";

}  // namespace airline::text
