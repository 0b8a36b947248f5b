#pragma once

#include <span>

namespace airline {

/// Does what the arguments after the program's name ask for, and gives the exit code.
int RunTools(std::span<char* const> arguments);

}  // namespace airline
