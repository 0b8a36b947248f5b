/*
 * Names the text keys for the airplane market, the fleet list, airplane cards and deals, and a
 * flight's figures and charts. Being compile-time constants, they can go into static tables that
 * are set up before the game starts. The texts can't: they exist once LocalizationManager has
 * loaded a language, so such a table should hold the key and call GetWord when the text is shown.
 */
#pragma once

#include "app/text/Keys.h"

namespace airline::text {

// `auto` makes these `const char*`. They convert to the string_view that GetWord takes, but
// comparing two of them with == compares addresses; wrap one in a string_view to compare the
// characters.
inline constexpr auto kFilterAll = "m_850";
inline constexpr auto kFilterEurope = "m_851";
inline constexpr auto kFilterNorthAmerica = "m_852";
inline constexpr auto kFilterSouthAmerica = "m_853";
inline constexpr auto kFilterAfrica = "m_854";
inline constexpr auto kFilterAsia = "m_855";
inline constexpr auto kFilterOceania = "m_856";
inline constexpr auto kFilterClass = "m_857";
inline constexpr auto kFilterSearch = "m_858";
inline constexpr auto kMarketUsed = "m_860";
inline constexpr auto kMarketNew = "m_861";
inline constexpr auto kMarketManufacturers = "m_862";
inline constexpr auto kMarketEmpty = "m_863";
inline constexpr auto kMarketAllFiltered = "m_864";
inline constexpr auto kFleetEmpty = "m_865";
inline constexpr auto kFleetAllFiltered = "m_866";
inline constexpr auto kFleetOpenMarket = "m_867";
inline constexpr auto kFleetOnRoute = "m_868";
inline constexpr auto kFleetRepairDue = "m_869";
inline constexpr auto kFleetBroken = "m_870";
inline constexpr auto kCardNew = "m_871";
inline constexpr auto kCardLeased = "m_872";
inline constexpr auto kCardInRepair = "m_873";
inline constexpr auto kCardInBuild = "m_874";
// Numbers are grouped by subject with some left free between the runs, here 875 to 879, so a run
// can grow without renumbering the entries in the language files.
inline constexpr auto kAirplaneSeats = "m_880";
inline constexpr auto kAirplaneRange = "m_881";
inline constexpr auto kAirplaneSpeed = "m_882";
inline constexpr auto kAirplaneYear = "m_883";
inline constexpr auto kAirplaneFlightCost = "m_884";
inline constexpr auto kAirplaneServiceCost = "m_885";
inline constexpr auto kAirplaneServiceTime = "m_886";
inline constexpr auto kAirplaneCrossesOceans = "m_887";
inline constexpr auto kAirplaneRepairInterval = "m_888";
inline constexpr auto kAirplaneRepairCost = "m_889";
inline constexpr auto kAirplanePrice = "m_890";
inline constexpr auto kAirplaneWorth = "m_891";
inline constexpr auto kAirplaneBuildTime = "m_892";
inline constexpr auto kAirplaneUntilRepair = "m_893";
inline constexpr auto kAirplaneDamage = "m_894";
inline constexpr auto kAirplaneLeavingRoute = "m_895";
// A label that switches between such texts at run time has to call LocalizationText::_Update after
// its `key` is changed, because setting the field alone doesn't touch the label.
inline constexpr auto kDealBuy = "m_900";
inline constexpr auto kDealLease = "m_901";
inline constexpr auto kDealOrder = "m_902";
inline constexpr auto kDealSell = "m_903";
inline constexpr auto kDealReturn = "m_904";
inline constexpr auto kDealRoute = "m_905";
inline constexpr auto kDealTakeOff = "m_906";
inline constexpr auto kDealRepair = "m_907";
inline constexpr auto kAirplaneShowOnGlobe = "m_908";
inline constexpr auto kFlightAboard = "m_910";
inline constexpr auto kFlightAverageLoad = "m_911";
inline constexpr auto kFlightRouteProfit = "m_912";
inline constexpr auto kFlightWeekProfit = "m_913";
inline constexpr auto kFlightOneProfit = "m_914";
inline constexpr auto kFlightDestinations = "m_915";
inline constexpr auto kFlightNobodyAboard = "m_916";
inline constexpr auto kFlightTickets = "m_917";
inline constexpr auto kFlightChart = "m_918";
inline constexpr auto kFlightHistory = "m_919";
inline constexpr auto kFlightHistoryEmpty = "m_920";
inline constexpr auto kFlightChartEmpty = "m_921";
inline constexpr auto kFlightChartTitle = "m_922";
// m_923 has no constant in this list; the run goes from m_922 to m_924.
inline constexpr auto kTicketsNote = "m_924";
inline constexpr auto kChartThisWeek = "m_925";
inline constexpr auto kChartWeeksAgo = "m_926";
inline constexpr auto kChartTrafficScaled = "m_927";

}  // namespace airline::text
