#pragma once

#include <string_view>

namespace airline {

/// The gateway to a store's achievements. This platform has none, so the calls end here.
struct Achivement {
    static void SendEvent(std::string_view /*id*/, std::string_view /*statisticId*/) {}
    static void SendStat(std::string_view /*name*/) {}
    static void ShowAllAchievements() {}
    static void ResetAll() {}
};

}  // namespace airline
