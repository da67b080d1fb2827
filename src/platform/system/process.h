#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/host/device.h"

namespace Tarvo {

/// Runs a program from the search path to its end, with no shell and no input, and returns what it
/// wrote. Throws `std::system_error` when it cannot be started.
ProgramOutput RunProcess(const std::string& program, const std::vector<std::string>& arguments);

/// How long ago this process started, to the kernel's clock tick (10 ms as a rule); zero where the
/// system does not say.
std::chrono::milliseconds ProcessAge();

}  // namespace Tarvo
