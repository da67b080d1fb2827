#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Standard base64, with "=" fill and without line breaks.
namespace Tarvo::Base64 {

std::string Encode(std::string_view bytes);
/// None for a text that is not base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Tarvo::Base64
