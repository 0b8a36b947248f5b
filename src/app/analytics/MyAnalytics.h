#pragma once

#include "engine/core/Log.h"
#include "engine/io/Analytics.h"

namespace airline {

/// The one way by which the game reports an event. It never fails towards its caller.
struct MyAnalytics {
    /// `SendEvent("road", {{"distance", 412.5f}, {"departure_city", name}})`
    static void SendEvent(std::string_view name, const std::vector<engine::AnalyticsValue>& values = {}) {
        engine::Guarded([&] { engine::Use<engine::Analytics>().Record(name, values); });
    }
};

}  // namespace airline
