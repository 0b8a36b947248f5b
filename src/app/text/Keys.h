#pragma once

#include <string>

#include <fmt/format.h>

/// The keys of the texts in data/Lang.
namespace airline::text {

// Common words and units
inline constexpr auto kVersion = "m_2";
inline constexpr auto kYes = "m_7";
inline constexpr auto kNo = "m_8";
inline constexpr auto kClose = "m_17";
inline constexpr auto kLevel = "m_48";
inline constexpr auto kHourUnit = "m_81";
inline constexpr auto kKilometres = "m_82";
inline constexpr auto kMiles = "m_83";
inline constexpr auto kDaySuffix = "m_172";
inline constexpr auto kMonths = "m_201";
inline constexpr auto kDaysShort = "m_219";
inline constexpr auto kHoursShort = "m_220";
inline constexpr auto kMinutesShort = "m_221";

// Main menu
inline constexpr auto kRelaxingModeInfo = "m_188";
inline constexpr auto kNormalModeInfo = "m_190";

// Loading
inline constexpr auto kLoadingCity = "m_283";
inline constexpr auto kLoadingFleet = "m_284";
inline constexpr auto kLoadingMarket = "m_285";
inline constexpr auto kLoadingManufacturers = "m_286";
inline constexpr auto kLoadingNetwork = "m_287";
inline constexpr auto kLoadingProblems = "m_288";
inline constexpr auto kLoadingCompany = "m_289";
inline constexpr auto kLoadingRoutes = "m_290";
inline constexpr auto kLoadingWeather = "m_291";
inline constexpr auto kLoadingBanks = "m_292";
inline constexpr auto kLoadingLastSteps = "m_293";

// Notices
inline constexpr auto kGrantPaid = "m_62";
inline constexpr auto kLevelChanged = "m_122";
inline constexpr auto kSaveReminder = "m_148";
inline constexpr auto kMinutes = "m_149";
inline constexpr auto kTerminalFullInvest = "m_157";
inline constexpr auto kTerminalFull = "m_158";
inline constexpr auto kAirplaneDelivered = "m_200";
inline constexpr auto kAirplaneRepaired = "m_233";
inline constexpr auto kChallengeWon = "m_256";

// Company report
inline constexpr auto kBalance = "m_47";
inline constexpr auto kOwnAirplanes = "m_49";
inline constexpr auto kLeasedAirplanes = "m_50";
inline constexpr auto kRoutes = "m_51";
inline constexpr auto kPassengerTraffic = "m_52";
inline constexpr auto kAssets = "m_53";
inline constexpr auto kRevenue = "m_54";
inline constexpr auto kStaff = "m_55";
inline constexpr auto kFlights = "m_56";
inline constexpr auto kLeasing = "m_57";
inline constexpr auto kLoans = "m_58";
inline constexpr auto kAirplanePurchases = "m_59";
inline constexpr auto kInvestments = "m_60";
inline constexpr auto kProfit = "m_61";
inline constexpr auto kLawyers = "m_152";
inline constexpr auto kRepairs = "m_234";

// Banks
inline constexpr auto kLoanFor = "m_77";
inline constexpr auto kLoanYearsWeekly = "m_78";
inline constexpr auto kLoanNeedsLevel = "m_79";
inline constexpr auto kLoanNeedsAssets = "m_80";

// Problems and courts
inline constexpr auto kStormPenalty = "m_223";
inline constexpr auto kAllProblems = "m_252";
inline constexpr auto kCaseLostBaggage = "m_265";
inline constexpr auto kCaseEmergency = "m_266";
inline constexpr auto kCaseJudged = "m_268";
inline constexpr auto kCaseSettled = "m_269";
inline constexpr auto kCaseIgnored = "m_270";
inline constexpr auto kCostCourts = "m_295";
inline constexpr auto kCostHotels = "m_296";
inline constexpr auto kCostEmergencies = "m_297";
inline constexpr auto kCostCancelledRoutes = "m_298";
inline constexpr auto kCostBrokenContracts = "m_299";

// Drawing a route
inline constexpr auto kChooseStartCity = "m_65";
inline constexpr auto kCannotCrossOcean = "m_84";
inline constexpr auto kCityNeedsLevel = "m_85";
inline constexpr auto kRunwayTooSmall = "m_86";
inline constexpr auto kChooseDestination = "m_87";
inline constexpr auto kOutOfRange = "m_121";

// Airplanes and routes
inline constexpr auto kNotEnoughMoney = "m_27";
inline constexpr auto kLeasePerWeek = "m_63";
inline constexpr auto kLeaseNeedsLevel = "m_64";
inline constexpr auto kPerWeek = "m_90";
inline constexpr auto kAveragePrice = "m_125";
inline constexpr auto kMinimumPrice = "m_126";
inline constexpr auto kYourPrice = "m_127";
inline constexpr auto kAirplanes = "m_131";
inline constexpr auto kInTotal = "m_137";
inline constexpr auto kAfterLeasing = "m_155";
inline constexpr auto kTakenOffRoute = "m_226";
inline constexpr auto kGroundedByEmergency = "m_235";

// Cities
inline constexpr auto kTrafficTotal = "m_66";
inline constexpr auto kTrafficYours = "m_67";
inline constexpr auto kLandingFee = "m_68";
inline constexpr auto kTakeOffFee = "m_69";
inline constexpr auto kServiceFee = "m_70";
inline constexpr auto kDepartureInterval = "m_71";
inline constexpr auto kImproveRunway = "m_72";
inline constexpr auto kImproveInterval = "m_73";
inline constexpr auto kInvest = "m_74";
inline constexpr auto kGrantOffer = "m_195";
inline constexpr auto kDonate = "m_239";
inline constexpr auto kSpentOnTakeOffs = "m_259";
inline constexpr auto kSpentOnLandings = "m_260";
inline constexpr auto kSpentOnService = "m_261";
inline constexpr auto kSpentOnHotel = "m_262";
inline constexpr auto kSupportedRoute = "m_273";

/// From 1, January.
inline std::string Month(int month) {
    return fmt::format("month_{}", month);
}

/// From 0, Monday.
inline std::string Weekday(int day) {
    return fmt::format("day_{}", day);
}

}  // namespace airline::text
