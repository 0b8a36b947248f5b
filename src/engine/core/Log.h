#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// The log on standard error. Any thread may write to it.
namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Lines below this level are not printed. A Capture still receives them.
void SetThreshold(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects every line that is logged while it lives.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> Lines(Level atLeast = Level::Info) const;
    std::vector<std::string> Errors() const { return Lines(Level::Error); }
    bool Contains(std::string_view text) const;
    void Clear();

private:
    friend void Write(Level level, std::string_view line);
    std::vector<std::pair<Level, std::string>> lines_;
};

}  // namespace engine::log

namespace engine {

/// Runs `work`; an exception ends it, is logged, and gives false.
template <class Work>
bool Guarded(Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        log::Error("Exception: {}", error.what());
        return false;
    }
}

}  // namespace engine
