/*
 * Gives the code readable names for numbered text keys. A constant can be renamed freely within
 * the code, but its value is tied to the entries of the language files, and a change there has to
 * be made in each of them. The compiler can't notice a wrong number: GetWord then returns an empty
 * text, or another entry's.
 */
#pragma once

/// The texts of the menu, the settings and the save file.
namespace airline::text {

inline constexpr auto kGameTitle = "m_400";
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
// These four concern trouble with a save, yet their words come from the language table like the
// others, so a language has to be loaded before such a message is put together.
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
// Choosing another language while labels are on display refreshes those that listen to
// languageChanged, as LocalizationText does with its stored key. A string fetched earlier through
// GetWord is a copy and stays in the old language.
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

}  // namespace airline::text
