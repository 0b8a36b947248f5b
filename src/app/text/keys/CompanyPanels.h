/*
 * Names the text keys for the company's report, challenges, bankruptcy and victory messages,
 * loans, court cases and support contracts. Where an entry contains placeholders,
 * LocalizationManager::Fill replaces just those it is given, and leaves others standing in the
 * text. A translation therefore has to spell them exactly as the calling code does.
 */
#pragma once

#include "app/text/keys/Screen.h"

namespace airline::text {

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

// The numbers run on across the blank lines, from m_650 to m_700 without a gap. A key added to one
// of the groups in the middle therefore needs a number from outside this run, since a repeated one
// would compile and show the other entry's text.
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
inline constexpr auto kCourtNote = "m_687";
inline constexpr auto kCourtNone = "m_688";
inline constexpr auto kCourtPayAll = "m_689";
inline constexpr auto kCourtContestAll = "m_690";
inline constexpr auto kCourtClaimed = "m_691";
inline constexpr auto kStormPenaltyTitle = "m_692";
inline constexpr auto kStormPenaltyPay = "m_693";

// When adding entries like these to a language file, give each name once. _Start stops at a
// repeated name, so the entries after it would be missing from the table and come out empty.
inline constexpr auto kSupportTitle = "m_694";
inline constexpr auto kSupportNote = "m_695";
inline constexpr auto kSupportSum = "m_696";
inline constexpr auto kSupportPartner = "m_697";
inline constexpr auto kSupportSumAndTerm = "m_698";
inline constexpr auto kSupportSign = "m_699";
inline constexpr auto kSupportNeedsRoute = "m_700";

}  // namespace airline::text
