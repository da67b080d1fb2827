#pragma once

#include <functional>

/// What the programs' main functions share.
namespace Tarvo::Program {

/// Runs `body` and returns the exit code. An exception becomes one line on standard error, with
/// code 2 for a `UsageError` and 1 for any other.
int Run(const char* name, const std::function<void()>& body);

/// Whether SIGINT, SIGTERM or SIGHUP has arrived during `Run`. Such a signal also interrupts a
/// blocking read, so that the program can save and end.
bool isInterrupted();

}  // namespace Tarvo::Program
