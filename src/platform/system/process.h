#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/host/device.h"

namespace Tarvo {

/// Runs a program from the search path to its end, with no shell and no input, and returns what it
/// wrote. Throws `std::system_error` when it cannot be started.
ProgramOutput RunProcess(const std::string& program, const std::vector<std::string>& arguments);

/// A program from the search path that runs on by itself, with no shell, no input and its output
/// dropped, as an opener that may wait on the browser that it starts.
class StartedProcess {
public:
    /// Throws `std::system_error` when it cannot be started.
    StartedProcess(const std::string& program, const std::vector<std::string>& arguments);

    /// Its exit code once it has ended, 128 and the signal's number where a signal ended it; none
    /// while it runs.
    std::optional<int> Poll();

private:
    pid_t child_;
    std::optional<int> code_;
};

/// How long ago this process started, to the kernel's clock tick (10 ms as a rule); zero where the
/// system does not say.
std::chrono::milliseconds ProcessAge();

}  // namespace Tarvo
