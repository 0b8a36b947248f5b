/*
 * Names the text keys as constants and builds the numbered keys of months and weekdays, so that
 * the wording itself stays in the language data. The constants are C strings that live as long as
 * the program, while the three functions return a new std::string that the caller owns. Only the
 * value ties a constant to its text: the name can change along with its uses, but the value has to
 * match the language data. No two constants here share a value. The numbers do not strictly follow
 * the groups, so search the whole list before taking a new one.
 */
#pragma once

#include <string>

#include <fmt/format.h>

/// The keys of the texts in data/Lang.
namespace airline::text {

// Common words and units
inline constexpr auto kVersion = "m_2";
// With auto each of these is a const char*, so == between two of them compares addresses, not
// letters. Wrap one side in std::string_view to compare the text.
inline constexpr auto kYes = "m_7";
inline constexpr auto kNo = "m_8";
inline constexpr auto kClose = "m_17";
inline constexpr auto kLevel = "m_48";
inline constexpr auto kHourUnit = "m_81";
// kSettingsKilometres (m_431) and kSettingsMiles (m_432) are separate keys, so a new wording for
// this pair does not reach the settings.
inline constexpr auto kKilometres = "m_82";
inline constexpr auto kMiles = "m_83";
inline constexpr auto kDaySuffix = "m_172";
inline constexpr auto kMonths = "m_201";
inline constexpr auto kDaysShort = "m_219";
inline constexpr auto kHoursShort = "m_220";
inline constexpr auto kMinutesShort = "m_221";

// Main menu
inline constexpr auto kRelaxingModeInfo = "m_188";
// The keys of the two modes are not neighbours: this one is m_190 and the relaxing one m_188. The
// names of the modes, kModeNormal (m_410) and kModeRelaxing (m_411), come in the opposite order,
// so do not pair them by position.
inline constexpr auto kNormalModeInfo = "m_190";

// Loading
inline constexpr auto kLoadingCity = "m_283";
// The loading keys run without a gap from m_283 to m_293. They stand in the order of their
// numbers, and nothing in this header ties that to the order in which the game loads.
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
// Follows kPauseSaveFailed (m_539) by number, so a key added to the pause group cannot simply go
// on with m_540.
inline constexpr auto kNeverSaved = "m_540";
// This key and kTerminalFull are neighbours, m_157 and m_158, but different texts. Both have the
// same type, so a swap compiles without a warning.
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
// The number jumps from m_56 to m_701 and back to m_57. m_701 comes right after kSupportNeedsRoute
// (m_700), so that group cannot grow by counting on. kReportFlightCosts (m_657) is a different
// key.
inline constexpr auto kFlightCosts = "m_701";
inline constexpr auto kLeasing = "m_57";
inline constexpr auto kLoans = "m_58";
inline constexpr auto kAirplanePurchases = "m_59";
inline constexpr auto kInvestments = "m_60";
inline constexpr auto kProfit = "m_61";
inline constexpr auto kIncidentsAndPenalties = "m_152";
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
// The costs take m_295 to m_299. The bubbles of the lessons begin at m_302, which leaves little
// room to add to this run.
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
// Not interchangeable with kLeasePerWeek (m_63), which has a text of its own.
inline constexpr auto kPerWeek = "m_90";
inline constexpr auto kAveragePrice = "m_125";
inline constexpr auto kMinimumPrice = "m_126";
inline constexpr auto kYourPrice = "m_127";
// One of several similar names: kOwnAirplanes (m_49), kLeasedAirplanes (m_50) and kRailAirplanes
// (m_521) have values of their own, so each can be worded for its place.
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
    // The number is written without padding: 1 gives month_1 and 12 gives month_12. The range is
    // not checked, so 0 gives month_0. The tm_mon of std::tm counts from 0 and needs 1 added
    // first: January is 0 there and 1 here.
    return fmt::format("month_{}", month);
}

/// From 1, January: the name on its own, as the company chart shows it. In some languages a date takes
/// another form of it.
inline std::string StandaloneMonth(int month) {
    // These keys form a set beside those of Month: 1 gives month_alone_1, not month_1. Czech shows
    // why both are needed, with "leden" on its own and "ledna" in a date. In a language with one
    // form for both, such as English, a call to the wrong function goes unnoticed.
    return fmt::format("month_alone_{}", month);
}

/// From 0, Monday.
inline std::string Weekday(int day) {
    // Monday, 0, gives day_0 and Sunday, 6, gives day_6. The tm_wday of std::tm starts with Sunday
    // instead, and (tm_wday + 6) % 7 converts it: Sunday goes from 0 to 6, Monday from 1 to 0. The
    // result is a temporary, so keep it in a std::string; a string_view of it would dangle.
    return fmt::format("day_{}", day);
}

// The menu, the settings and the loading screen
inline constexpr auto kGameTitle = "m_400";
// This group fills m_400 to m_449 in order and without a gap. The next number that a constant here
// holds is m_520, in the game screen's group.
inline constexpr auto kTagline = "m_401";
inline constexpr auto kMenuContinue = "m_402";
inline constexpr auto kMenuNewGame = "m_403";
inline constexpr auto kMenuSettings = "m_404";
inline constexpr auto kMenuQuit = "m_405";
inline constexpr auto kMenuCredits = "m_406";
inline constexpr auto kMenuPlayTime = "m_407";
inline constexpr auto kMenuBack = "m_408";
inline constexpr auto kChooseMode = "m_409";
inline constexpr auto kModeNormal = "m_410";
inline constexpr auto kModeRelaxing = "m_411";
inline constexpr auto kModeStart = "m_412";
inline constexpr auto kReplaceGameTitle = "m_413";
inline constexpr auto kReplaceGameWarning = "m_414";
inline constexpr auto kQuitTitle = "m_415";
inline constexpr auto kSavingIndicator = "m_416";
// Two pairs with different outcomes: kSaveUnreadable and kSavePartlyUnreadable, then kSaveCopyKept
// and kSaveCopyFailed. To the compiler all four are alike, so a mix-up tells the player the wrong
// outcome without any error in the build.
inline constexpr auto kSaveUnreadable = "m_417";
inline constexpr auto kSavePartlyUnreadable = "m_418";
inline constexpr auto kSaveCopyKept = "m_419";
inline constexpr auto kSaveCopyFailed = "m_420";
inline constexpr auto kSettingsSound = "m_421";
inline constexpr auto kSettingsMusic = "m_422";
inline constexpr auto kSettingsVolume = "m_423";
inline constexpr auto kSettingsControls = "m_424";
inline constexpr auto kSettingsRotationSpeed = "m_425";
inline constexpr auto kSettingsRollSpeed = "m_426";
inline constexpr auto kSettingsZoomSpeed = "m_427";
inline constexpr auto kSettingsCursorSpeed = "m_428";
inline constexpr auto kSettingsDisplay = "m_429";
// A setting is followed by its choices: the distances are m_430, with kilometres and miles at
// m_431 and m_432. The theme (m_434 to m_436) and the place names (m_437 to m_439) are laid out
// the same way. Keep a new choice beside its setting here, even when its number comes from
// elsewhere.
inline constexpr auto kSettingsDistances = "m_430";
inline constexpr auto kSettingsKilometres = "m_431";
inline constexpr auto kSettingsMiles = "m_432";
inline constexpr auto kSettingsDate = "m_433";
inline constexpr auto kSettingsTheme = "m_434";
inline constexpr auto kSettingsThemeNight = "m_435";
inline constexpr auto kSettingsThemeDay = "m_436";
inline constexpr auto kSettingsPlaceNames = "m_437";
inline constexpr auto kSettingsTranslated = "m_438";
inline constexpr auto kSettingsUntranslated = "m_439";
inline constexpr auto kSettingsLanguage = "m_440";
inline constexpr auto kCreditsCountries = "m_441";
inline constexpr auto kCreditsAirports = "m_442";
inline constexpr auto kCreditsPlaceNames = "m_443";
inline constexpr auto kCreditsStorms = "m_444";
inline constexpr auto kCreditsEarth = "m_445";
inline constexpr auto kCreditsFlags = "m_446";
inline constexpr auto kCreditsInstruments = "m_447";
inline constexpr auto kCreditsFonts = "m_448";
inline constexpr auto kCreditsIcons = "m_449";

// The game screen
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
// Each state of a save has a text: m_537 while it runs, m_538 when it is done and m_539 when it
// failed. kPauseSave (m_534) is a separate key.
inline constexpr auto kPauseSaving = "m_537";
inline constexpr auto kPauseSaved = "m_538";
inline constexpr auto kPauseSaveFailed = "m_539";

// Cities and routes
inline constexpr auto kCityDirections = "m_1000";
inline constexpr auto kCityShowOnGlobe = "m_1001";
inline constexpr auto kCityWeekTraffic = "m_1002";
inline constexpr auto kCityRunwayClass = "m_1003";
inline constexpr auto kCityInvestment = "m_1004";
// The effects and the hints are two runs in the same order: runway, interval, investment.
// kCityFullyImproved (m_1008) stands between them, so the number of a hint is that of its effect
// plus four: runway has m_1005 and m_1009, interval m_1006 and m_1010, investment m_1007 and
// m_1011.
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
inline constexpr auto kCitiesColumnCity = "m_1030";
inline constexpr auto kCitiesColumnGrant = "m_1031";
inline constexpr auto kCitiesNoMatch = "m_1032";
inline constexpr auto kRoutesEmpty = "m_1040";
inline constexpr auto kRoutesNoMatch = "m_1041";
inline constexpr auto kRoutesLineOpacity = "m_1042";
inline constexpr auto kRoutesColumnRoute = "m_1043";
inline constexpr auto kRoutesColumnProfit = "m_1044";
// By number this belongs after kCitiesNoMatch (m_1032), though it stands among the routes. A new
// key for the list of cities therefore cannot take m_1033.
inline constexpr auto kCitiesColumnTerminal = "m_1033";
// The number after this one, m_1046, is already kProblemsNoMatch, so a further route key has to
// start at m_1047 or later.
inline constexpr auto kRouteSeparator = "m_1045";

// The market and the fleet
inline constexpr auto kFilterAll = "m_850";
// The regions run from m_851 to m_856, right after kFilterAll. The values are strings, not
// numbers, so a loop over the regions needs an array of these constants rather than a counter
// added to the first.
inline constexpr auto kFilterEurope = "m_851";
inline constexpr auto kFilterNorthAmerica = "m_852";
inline constexpr auto kFilterSouthAmerica = "m_853";
inline constexpr auto kFilterAfrica = "m_854";
inline constexpr auto kFilterAsia = "m_855";
inline constexpr auto kFilterOceania = "m_856";
inline constexpr auto kFilterClass = "m_857";
inline constexpr auto kFilterSearch = "m_858";
inline constexpr auto kMarketLeasing = "m_859";
inline constexpr auto kMarketUsed = "m_860";
inline constexpr auto kMarketNew = "m_861";
inline constexpr auto kMarketManufacturers = "m_862";
// A list with nothing in it and a list emptied by its filters have different texts: kMarketEmpty
// and kMarketAllFiltered here, kFleetEmpty and kFleetAllFiltered for the fleet. To choose between
// them, a caller has to know whether there was anything before filtering.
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
// The numbers leave room between the parts of this group: the cards end at m_874, these keys run
// from m_880 to m_895, the deals start at m_900 and the flights at m_910.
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
inline constexpr auto kTicketsNote = "m_924";
inline constexpr auto kChartThisWeek = "m_925";
// kChartThisWeek has its own key, so the current week need not be worded as zero weeks ago.
inline constexpr auto kChartWeeksAgo = "m_926";
inline constexpr auto kChartTrafficScaled = "m_927";

// The company's panels
inline constexpr auto kReportTitle = "m_650";
inline constexpr auto kReportTab = "m_651";
inline constexpr auto kChallengesTab = "m_652";
inline constexpr auto kReportToNextLevel = "m_653";
inline constexpr auto kReportTrafficBar = "m_654";
inline constexpr auto kReportLastWeek = "m_655";
inline constexpr auto kReportLastYear = "m_656";
inline constexpr auto kReportFlightCosts = "m_657";
inline constexpr auto kReportClassColumns = "m_658";
inline constexpr auto kReportRating = "m_659";
inline constexpr auto kReportNoHistory = "m_660";
inline constexpr auto kChallengeConnected = "m_661";
inline constexpr auto kChallengeHeld = "m_662";
inline constexpr auto kChallengesNote = "m_663";
inline constexpr auto kChallengesAllWon = "m_664";

// From here to kSupportNeedsRoute the numbers run on from m_665 to m_700 across the panels, with
// kProblemsNoMatch (m_1046) as the one exception.
inline constexpr auto kBankruptcyWarning = "m_665";
inline constexpr auto kBankruptTitle = "m_666";
inline constexpr auto kBankruptText = "m_667";
inline constexpr auto kWinTitle = "m_668";
inline constexpr auto kWinText = "m_669";
inline constexpr auto kWinPlayOn = "m_670";

inline constexpr auto kBanksOffers = "m_671";
inline constexpr auto kBanksMyLoans = "m_672";
inline constexpr auto kBanksTake = "m_673";
inline constexpr auto kBanksRepay = "m_674";
inline constexpr auto kBanksOffersNote = "m_675";
inline constexpr auto kBanksLoansNote = "m_676";
inline constexpr auto kBanksNoOffers = "m_677";
inline constexpr auto kBanksNoLoans = "m_678";
inline constexpr auto kBanksSum = "m_679";
inline constexpr auto kBanksTakenOwed = "m_680";
inline constexpr auto kBanksTerms = "m_681";

inline constexpr auto kProblemsInbox = "m_682";
inline constexpr auto kProblemsCourt = "m_683";
inline constexpr auto kProblemsClear = "m_684";
inline constexpr auto kProblemsNotices = "m_685";
inline constexpr auto kProblemsNone = "m_686";
// Its counterparts are kCitiesNoMatch (m_1032) and kRoutesNoMatch (m_1041). kProblemsNone above is
// a different text, so a search without a result can be told from an empty inbox.
inline constexpr auto kProblemsNoMatch = "m_1046";
inline constexpr auto kCourtNote = "m_687";
inline constexpr auto kCourtNone = "m_688";
inline constexpr auto kCourtPayAll = "m_689";
inline constexpr auto kCourtContestAll = "m_690";
inline constexpr auto kCourtClaimed = "m_691";
inline constexpr auto kStormPenaltyTitle = "m_692";
inline constexpr auto kStormPenaltyPay = "m_693";

inline constexpr auto kSupportTitle = "m_694";
inline constexpr auto kSupportNote = "m_695";
inline constexpr auto kSupportSum = "m_696";
inline constexpr auto kSupportPartner = "m_697";
inline constexpr auto kSupportSumAndTerm = "m_698";
inline constexpr auto kSupportSign = "m_699";
inline constexpr auto kSupportNeedsRoute = "m_700";

// The lessons
inline constexpr auto kLessonBack = "m_950";
inline constexpr auto kLessonNext = "m_951";
inline constexpr auto kLessonSkip = "m_952";
inline constexpr auto kLessonDone = "m_953";
inline constexpr auto kLessonWelcomeTitle = "m_954";
inline constexpr auto kLessonWelcome = "m_955";
// Mouse, touch and gamepad have a text each, m_956 to m_958, so the caller has to choose by the
// input in use. kLessonGoal (m_959) is not part of that choice.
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
// The bubbles go back to lower numbers than the lesson keys before them and fill m_302 to m_329
// without a gap.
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
inline constexpr auto kBubbleCloseMarket = "m_323";
inline constexpr auto kBubbleOpenFleet = "m_324";
inline constexpr auto kBubbleBuy = "m_325";
inline constexpr auto kBubbleSendToRoute = "m_326";
inline constexpr auto kBubbleOpenRoutes = "m_327";
inline constexpr auto kBubbleOpenAirplane = "m_328";
inline constexpr auto kBubbleSetPrices = "m_329";

// The online account
inline constexpr auto kAccountCreated = "s_0";
// The prefix is part of the key, so s_2 does not clash with kVersion, which is m_2. Only this key
// and kAccountCreated (s_0) use s_; the rest of the account has m_560 to m_580.
inline constexpr auto kAccountRestoreSent = "s_2";
inline constexpr auto kAccountTitle = "m_560";
inline constexpr auto kAccountIntro = "m_561";
inline constexpr auto kAccountLogIn = "m_562";
inline constexpr auto kAccountRegister = "m_563";
inline constexpr auto kAccountEmail = "m_564";
inline constexpr auto kAccountPassword = "m_565";
inline constexpr auto kAccountPasswordAgain = "m_566";
inline constexpr auto kAccountForgot = "m_567";
inline constexpr auto kAccountSend = "m_568";
inline constexpr auto kAccountCode = "m_569";
inline constexpr auto kAccountConfirm = "m_570";
inline constexpr auto kAccountResend = "m_571";
inline constexpr auto kAccountEnterCode = "m_572";
inline constexpr auto kAccountUploaded = "m_573";
inline constexpr auto kAccountDownload = "m_574";
inline constexpr auto kAccountDownloadNote = "m_575";
inline constexpr auto kAccountOk = "m_576";
// Failures are told apart by key: no server, no answer, a refusal and a failed download, m_577 to
// m_580. A further one can go on from m_581, since the next number held by a constant here is
// m_650.
inline constexpr auto kAccountNoServer = "m_577";
inline constexpr auto kAccountNoAnswer = "m_578";
inline constexpr auto kAccountRefused = "m_579";
inline constexpr auto kAccountDownloadFailed = "m_580";

}  // namespace airline::text
