#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/System.h"
#include "engine/threads/Routine.h"

namespace engine {

/// One named figure or text of an event.
struct AnalyticsValue {
    AnalyticsValue(std::string valueName, const auto& value)
        : name(std::move(valueName)), text(fmt::format("{}", value)) {}

    std::string name;
    std::string text;
};

class ConsentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Records named events in the log, and nowhere else: nothing leaves the machine.
class Analytics : public System {
public:
    /// Starts the service and checks the player's consent, in the background. May throw ConsentError.
    Routine Initialize();

    void Record(std::string_view name, const std::vector<AnalyticsValue>& values);

    /// Asks for consent. The log needs none, so this is unset by default.
    std::function<void()> checkConsent;
};

}  // namespace engine
