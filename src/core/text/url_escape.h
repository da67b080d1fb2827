#pragma once

#include <string>
#include <string_view>

namespace Tarvo {

/// Percent-encodes every byte but letters, digits and "-._~", for use as a query value.
std::string EscapeUrl(std::string_view text);

/// Undoes percent-encoding only: a "+" stays a "+", and a "%" without two digits stays as it is.
std::string UnescapeUrl(std::string_view text);

}  // namespace Tarvo
