#pragma once

#include <functional>
#include <string>

#include "engine/platform/Window.h"

namespace engine {

/// Opens the window, starts an engine with real threads, lets `setUp` load the first scene, and runs frames
/// until the program quits. Gives the exit code; whatever stops it is explained in one line on standard
/// error.
int RunProgram(const Window::Options& window, const std::function<void()>& setUp);

}  // namespace engine
