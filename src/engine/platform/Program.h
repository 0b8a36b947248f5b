#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/platform/Window.h"

namespace engine {

/// Prints the answer to --help (which is `usage`) or --version. True when one of them was among the
/// arguments, so that the program has nothing left to do.
bool AnswerStandardOptions(std::span<char* const> arguments, std::string_view name, std::string_view usage);

/// Opens the window, starts an engine with real threads, lets `setUp` load the first scene, and runs frames
/// until the program quits. Gives the exit code; whatever stops it is explained in one line on standard
/// error.
int RunProgram(const Window::Options& window, const std::function<void()>& setUp);

}  // namespace engine
