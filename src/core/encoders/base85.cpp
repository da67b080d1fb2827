/*
 * Converts bytes to Ascii85 and back, one group at a time. `Encode` cuts the input into groups of
 * four bytes, and `EncodeGroup` writes each as a number in radix 85, most significant digit first.
 * `Decode` strips the optional marks, expands the zero shorthand and leaves other groups to
 * `DecodeGroup`. A last group of n bytes takes n + 1 characters, which is how its length survives.
 */
#include "core/encoders/base85.h"

#include <array>

#include "core/encoders/bit_stream.h"
#include "core/text/format_error.h"
#include "core/text/unicode.h"

namespace Tarvo::BaseEncoding {
namespace {

constexpr std::uint32_t RADIX = 85;
constexpr std::size_t GROUP_BYTES = 4;
constexpr std::array<std::uint32_t, 5> WEIGHTS = {52'200'625, 614'125, 7'225, 85, 1};
constexpr char ZERO_GROUP = 'z';

std::string_view WithoutMarks(std::string_view text) {
    const std::size_t marks = Base85::Prefix.size() + Base85::Postfix.size();
    // The length is tested too because the marks could overlap: "<~>" both begins with "<~" and
    // ends with "~>".
    if (text.size() < marks || !text.starts_with(Base85::Prefix) ||
        !text.ends_with(Base85::Postfix)) {
        throw FormatError("ASCII85 encoded data should begin with '<~' and end with '~>'");
    }
    return text.substr(Base85::Prefix.size(), text.size() - marks);
}

}  // namespace

Base85::Base85(std::string_view alphabet, char32_t special, bool prefixPostfix,
               TextEncoding textEncoding)
    : Base(RADIX, alphabet, special, textEncoding), prefixPostfix_(prefixPostfix) {
    SetBlock(8 * GROUP_BYTES, WEIGHTS.size());
}

std::string Base85::Encode(std::string_view bytes) const {
    std::string text(prefixPostfix_ ? Prefix : "");
    for (std::size_t at = 0; at < bytes.size(); at += GROUP_BYTES) {
        text += EncodeGroup(bytes.substr(at, GROUP_BYTES));
    }
    if (prefixPostfix_) text += Postfix;
    return text;
}

std::string Base85::Decode(std::string_view text) const {
    const std::u32string characters = Unicode::ToUtf32(prefixPostfix_ ? WithoutMarks(text) : text);
    std::string bytes;
    // The step varies, since the shorthand takes one character and a full group five. A group's
    // place therefore depends on those before it.
    for (std::size_t at = 0; at < characters.size();) {
        if (characters[at] == ZERO_GROUP && !IsInAlphabet(ZERO_GROUP)) {
            bytes.append(GROUP_BYTES, '\0');
            ++at;
        } else {
            bytes += DecodeGroup(std::u32string_view(characters).substr(at, WEIGHTS.size()));
            at += WEIGHTS.size();
        }
    }
    return bytes;
}

std::string Base85::EncodeGroup(std::string_view bytes) const {
    const auto value = static_cast<std::uint32_t>(BitStream::Read(bytes, 0, 8 * GROUP_BYTES));
    // Only a full group may be shortened, because the shorthand decodes to exactly four bytes.
    // `Decode` makes the same alphabet test, and the two must agree.
    if (value == 0 && bytes.size() == GROUP_BYTES && !IsInAlphabet(ZERO_GROUP)) return {ZERO_GROUP};
    Digits digits(bytes.size() + 1);
    // The value 1298230816 gives the digits 24, 73, 80, 78 and 61.
    for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = value / WEIGHTS[i] % RADIX;
    return WriteDigits(digits);
}

std::string Base85::DecodeGroup(std::u32string_view characters) const {
    if (characters.find(ZERO_GROUP) != characters.npos && !IsInAlphabet(ZERO_GROUP)) {
        throw FormatError("The character 'z' is invalid inside an ASCII85 block.");
    }
    // A group yields one byte fewer than it has characters, so a single one would yield none.
    if (characters.size() == 1) {
        throw FormatError("The last block of ASCII85 data cannot be a single byte.");
    }
    const Digits digits = ReadDigits(characters);
    // A short group lost its low digits, so it is rounded up to get its bytes back.
    std::uint32_t value = digits.size() < WEIGHTS.size() ? WEIGHTS[digits.size() - 1] : 0;
    // The digits 24 and 63 alone make 1291504875, whose top byte is 76; with the 614125 added
    // above, it is the intended 77.
    for (std::size_t i = 0; i < digits.size(); ++i) value += digits[i] * WEIGHTS[i];
    std::string bytes(digits.size() - 1, '\0');
    BitStream::Write(bytes, 0, 8 * GROUP_BYTES, value);
    return bytes;
}

}  // namespace Tarvo::BaseEncoding
