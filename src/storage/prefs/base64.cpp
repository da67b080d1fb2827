/*
 * Wraps the shared base64 encoder so that malformed text comes back as none instead of an
 * exception.
 */
#include "storage/prefs/base64.h"

#include "core/encoders/power_of_two.h"
#include "core/text/format_error.h"

namespace Tarvo::Base64 {
namespace {

const BaseEncoding::Base64& Encoder() {
    // Built on first use and shared by later calls.
    static const BaseEncoding::Base64 standard;
    return standard;
}

}  // namespace

std::string Encode(std::string_view bytes) {
    return Encoder().Encode(bytes);
}

std::optional<std::string> Decode(std::string_view text) {
    try {
        return Encoder().Decode(text);
    } catch (const FormatError&) {
        // Only FormatError means bad text; other exceptions pass through.
        return std::nullopt;
    }
}

}  // namespace Tarvo::Base64
