#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace airline {

/// The ids of the problems that the game raises.
namespace problem_kind {

inline constexpr std::string_view kLostBaggage = "lost_baggage";
inline constexpr std::string_view kEmergency = "emergency_situation";
inline constexpr std::string_view kEmergencyLoss = "emergency_situation_loss";
inline constexpr std::string_view kFullTerminal = "full_terminal";
inline constexpr std::string_view kLongWait = "bad_raiting_terminal";
inline constexpr std::string_view kDearTicket = "bad_raiting_chip_ticket";
inline constexpr std::string_view kOldAirplane = "bad_raiting_old_airplane";
inline constexpr std::string_view kIgnoredClaim = "bad_raiting_bad_news";
inline constexpr std::string_view kPaidClaim = "bad_raiting_pay_now";
// These two ids are worded from the passengers' side.
inline constexpr std::string_view kPassengersWon = "bad_raiting_win_court";
inline constexpr std::string_view kPassengersLost = "bad_raiting_lose_court";

inline constexpr std::array kAll{kLostBaggage, kEmergency,     kEmergencyLoss, kFullTerminal,
                                 kLongWait,    kDearTicket,    kOldAirplane,   kIgnoredClaim,
                                 kPaidClaim,   kPassengersWon, kPassengersLost};

}  // namespace problem_kind

/// One kind of problem: its texts, given as keys, and what its two buttons do.
struct ProblemTemplate {
    enum class TypeBtn {
        /// First button: pay now.
        Yes,
        /// Second button: refuse, and pay the court's sum.
        No,
        /// First button: dismiss.
        Delete,
        /// Second button: go to court.
        Random
    };

    friend constexpr auto EnumNames(TypeBtn) {
        return std::array<std::string_view, 4>{"Yes", "No", "Delete", "Random"};
    }

    /// Indexes into `textSucces`.
    enum Outcome { kPaid, kLost, kWon };

    std::string id;
    std::string text;
    std::string keyLangForHistory;
    /// The name of an icon.
    std::string sprite;
    std::vector<std::string> textSucces;
    std::string textButton1;
    std::string textButton2;
    TypeBtn typeBtn1 = TypeBtn::Yes;
    TypeBtn typeBtn2 = TypeBtn::Yes;
    /// The inbox can be narrowed down to this kind.
    bool filter = false;
    std::string labelFilter;

    void Fields(auto& field) {
        field("id", id);
        field("text", text);
        field("keyLangForHistory", keyLangForHistory);
        field("sprite", sprite);
        field("textSucces", textSucces);
        field("textButton1", textButton1);
        field("textButton2", textButton2);
        field("typeBtn1", typeBtn1);
        field("typeBtn2", typeBtn2);
        field("filter", filter);
        field("labelFilter", labelFilter);
    }
};

}  // namespace airline
