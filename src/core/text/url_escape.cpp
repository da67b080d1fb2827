#include "core/text/url_escape.h"

#include <fmt/format.h>

namespace Tarvo {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace Tarvo
