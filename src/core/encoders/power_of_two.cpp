#include "core/encoders/power_of_two.h"

#include "core/encoders/bit_stream.h"
#include "core/text/format_error.h"
#include "core/text/unicode.h"

namespace Tarvo::BaseEncoding {

std::string PowerOfTwoBase::Encode(std::string_view bytes) const {
    const std::size_t bits = bitsPerChar();
    Digits digits(DigitsFor(bytes.size()));
    ForEachBlock(digits.size(), [&](std::size_t i) {
        digits[i] = static_cast<Digit>(BitStream::Read(bytes, i * bits, bits));
    });
    const std::u32string padding(PaddingAfter(digits.size()), Special());
    return WriteDigits(digits) + Unicode::ToUtf8(padding);
}

std::string PowerOfTwoBase::Decode(std::string_view text) const {
    const std::u32string padded = Unicode::ToUtf32(text);
    const std::size_t length = padded.find_last_not_of(Special()) + 1;
    std::string bytes = JoinBits(ReadDigits(std::u32string_view(padded).substr(0, length)));
    if (length != DigitsFor(bytes.size()) || padded.size() != length + PaddingAfter(length)) {
        throw FormatError("The encoded text is cut short or wrongly padded");
    }
    return bytes;
}

std::string PowerOfTwoBase::JoinBits(const Digits& digits) const {
    const std::size_t bits = bitsPerChar();
    const std::size_t perBlock = BlockCharsCount();
    std::string bytes(digits.size() * bits / 8, '\0');
    ForEachBlock((digits.size() + perBlock - 1) / perBlock, [&](std::size_t block) {
        const std::size_t end = std::min((block + 1) * perBlock, digits.size());
        for (std::size_t i = block * perBlock; i < end; ++i) {
            BitStream::Write(bytes, i * bits, bits, digits[i]);
        }
    });
    return bytes;
}

std::size_t PowerOfTwoBase::DigitsFor(std::size_t bytes) const {
    return (8 * bytes + bitsPerChar() - 1) / bitsPerChar();
}

std::size_t PowerOfTwoBase::PaddingAfter(std::size_t digits) const {
    const std::size_t inLastBlock = digits % BlockCharsCount();
    return HasSpecial() && inLastBlock > 0 ? BlockCharsCount() - inLastBlock : 0;
}

std::string ZBase32::Decode(std::string_view text) const {
    return JoinBits(ReadDigits(Unicode::ToUtf32(text), Foreign::Skip));
}

}  // namespace Tarvo::BaseEncoding
