#pragma once

#include <string>
#include <string_view>

namespace Tarvo {

class Driver;

/// Carries out one line of the driver's protocol and returns the answer, a line of JSON without its
/// line break. A command that fails answers `{"ok":false,"error":"..."}`; none throws.
std::string Execute(Driver& driver, std::string_view line);

}  // namespace Tarvo
