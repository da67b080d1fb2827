#pragma once

#include <string>

namespace Tarvo::ProcessUtil {

/// Runs the program to its end and logs the outcome: it has succeeded when it prints "1". There is
/// no shell; `arguments` is split at blanks outside double quotes.
void CallExternalProgram(const std::string& program, const std::string& arguments);

}  // namespace Tarvo::ProcessUtil
