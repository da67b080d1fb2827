/*
 * Escapes and unescapes byte by byte, so a UTF-8 character of three bytes becomes three escapes
 * and comes back whole.
 */
#include "core/text/url_escape.h"

#include <charconv>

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
            // Without the cast a byte from 0x80 up could be a negative number and print a minus
            // sign.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Shorter than two characters near the end; i + 1 never passes the size, beyond which
        // substr would throw.
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        // Both digits must be read: "%4G" stops after one and stays as it is.
        if (text[i] == '%' &&
            std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() == 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace Tarvo
