#pragma once

#include <functional>
#include <string>

/// What the programs' main functions share.
namespace Tarvo::Program {

/// Runs `body` and returns the exit code. An exception becomes one line on standard error, with
/// code 2 for a `UsageError` and 1 for any other. A `HostError` or an `InstallationError`, which
/// are worded for the player, is then also handed to `showPlayer` where one is given: started from
/// the desktop's menu, a game has no standard error that anyone reads.
int Run(const char* name, const std::function<void()>& body,
        const std::function<void(const std::string&)>& showPlayer = {});

/// Whether SIGINT, SIGTERM or SIGHUP has arrived during `Run`. Such a signal also interrupts a
/// blocking read, so that the program can save and end.
bool isInterrupted();

}  // namespace Tarvo::Program
