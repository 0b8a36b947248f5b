/*
 * Sends each line to the living captures and, if its level reaches the threshold, to standard
 * error. One mutex guards the logger, the threshold, the list of captures and the lines inside
 * them, so reading a capture takes it too.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::log {
namespace {

struct Log {
    Log() { logger.set_pattern("%H:%M:%S.%e %L %v"); }

    std::mutex mutex;
    // This sink has no lock of its own; Write holds the mutex around it.
    spdlog::logger logger{"airline", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    Level threshold = Level::Info;
    std::vector<Capture*> captures;
};

Log& TheLog() {
    // Built at first use, so that other static objects can log while they are being set up.
    static Log log;
    return log;
}

}  // namespace

void Write(Level level, std::string_view line) {
    // In the order of Level, whose value is the index.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Log& log = TheLog();
    const std::scoped_lock hold(log.mutex);
    for (Capture* capture : log.captures) capture->lines_.emplace_back(level, line);
    if (level >= log.threshold) log.logger.log(kLevels.at(static_cast<std::size_t>(level)), line);
}

void SetThreshold(Level level) {
    const std::scoped_lock hold(TheLog().mutex);
    TheLog().threshold = level;
}

Capture::Capture() {
    const std::scoped_lock hold(TheLog().mutex);
    TheLog().captures.push_back(this);
}

Capture::~Capture() {
    // Waits for a Write that may be adding to this capture.
    const std::scoped_lock hold(TheLog().mutex);
    std::erase(TheLog().captures, this);
}

std::vector<std::string> Capture::Lines(Level atLeast) const {
    const std::scoped_lock hold(TheLog().mutex);
    // Copies, because other threads may add lines once the lock is released.
    std::vector<std::string> found;
    for (const auto& [level, line] : lines_) {
        if (level >= atLeast) found.push_back(line);
    }
    return found;
}

bool Capture::Contains(std::string_view text) const {
    const std::scoped_lock hold(TheLog().mutex);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const auto& entry) { return entry.second.find(text) != std::string::npos; });
}

void Capture::Clear() {
    const std::scoped_lock hold(TheLog().mutex);
    lines_.clear();
}

}  // namespace engine::log
