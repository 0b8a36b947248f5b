/*
 * Writes each event as one log line, and asks for consent a frame after Initialize starts running.
 */
#include "engine/io/Analytics.h"

#include "engine/core/Log.h"

namespace engine {

Routine Analytics::Initialize() {
    co_await NextFrame();
    if (checkConsent) checkConsent();
}

void Analytics::Record(std::string_view name, const std::vector<AnalyticsValue>& values) {
    std::string line = fmt::format("analytics: {}", name);
    // An event "start" with day 3 reads "analytics: start day=3".
    for (const AnalyticsValue& value : values) line += fmt::format(" {}={}", value.name, value.text);
    log::Write(log::Level::Info, line);
}

}  // namespace engine
