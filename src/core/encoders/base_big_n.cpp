/*
 * Implements the encoder whose blocks are big integers, so that a block may exceed a machine word.
 * Normally `RadixBase` cuts the input into blocks and calls `ToDigits` and `ToBits` for each. With
 * maximum compression, `Encode` and `Decode` treat the whole input as one block and work out its
 * length themselves. The recursive helpers come in inverse pairs: `ReadNumber` with `WriteNumber`
 * for bits, `SplitNumber` with `JoinNumber` for digits.
 */
#include <cmath>

#include "core/encoders/base_n.h"
#include "core/encoders/bit_stream.h"
#include "core/numbers/big_integer.h"
#include "core/text/unicode.h"

namespace Tarvo::BaseEncoding {
namespace {

// Each conversion halves its number until the halves are small, because going digit by digit takes
// quadratic time over a large block.

constexpr std::size_t WORD_BITS = 32;

// The earlier bits are the more significant ones, so the first half is shifted above the second.
BigInteger ReadNumber(std::string_view bytes, std::size_t position, std::size_t count) {
    if (count <= WORD_BITS) return BitStream::Read(bytes, position, count);
    const std::size_t low = count / 2;
    return (ReadNumber(bytes, position, count - low) << low) +
           ReadNumber(bytes, position + count - low, low);
}

void WriteNumber(std::span<char> bytes, std::size_t position, std::size_t count,
                 const BigInteger& value) {
    // A piece of at most 32 bits fits the `unsigned long` that `get_ui` returns on any platform.
    if (count <= WORD_BITS) return BitStream::Write(bytes, position, count, value.get_ui());
    const std::size_t low = count / 2;
    const BigInteger high = value >> low;
    WriteNumber(bytes, position, count - low, high);
    WriteNumber(bytes, position + count - low, low, value - (high << low));
}

// Fills `digits` from the least significant up: 1234 in radix 10 splits by 100 into 34 and 12,
// giving 4, 3, 2, 1. `digits` must not be empty, or the halving would never end, and `value` must
// be below radix^size.
void SplitNumber(const BigInteger& value, std::uint32_t radix, std::span<std::uint32_t> digits) {
    if (digits.size() == 1) {
        digits[0] = static_cast<std::uint32_t>(value.get_ui());
        return;
    }
    const std::size_t low = digits.size() / 2;
    const BigInteger weight = Power(radix, low);
    SplitNumber(value % weight, radix, digits.first(low));
    SplitNumber(value / weight, radix, digits.subspan(low));
}

BigInteger JoinNumber(std::span<const std::uint32_t> digits, std::uint32_t radix) {
    if (digits.size() == 1) return digits[0];
    const std::size_t low = digits.size() / 2;
    return JoinNumber(digits.first(low), radix) +
           JoinNumber(digits.subspan(low), radix) * Power(radix, low);
}

/// How many whole bytes that many digits can hold.
std::size_t BytesIn(std::size_t digits, std::uint32_t radix) {
    // The bit length less one is the logarithm rounded down. 85^5 has 33 bits, so five digits hold
    // 32 bits, or 4 bytes.
    return (mpz_sizeinbase(Power(radix, digits).get_mpz_t(), 2) - 1) / 8;
}

std::size_t FewestDigitsFor(std::size_t bytes, std::uint32_t radix) {
    // The truncated estimate is only a start, and exact arithmetic raises it. For 4 bytes in radix
    // 85 it is 4, which holds just 3 bytes, so the result is 5.
    auto digits = static_cast<std::size_t>(8 * static_cast<double>(bytes) / std::log2(radix));
    while (BytesIn(digits, radix) < bytes) ++digits;
    return digits;
}

}  // namespace

BaseBigN::BaseBigN(std::string_view alphabet, int blockMaxBitsCount, TextEncoding encoding,
                   bool reverseOrder, bool parallel, bool maxCompression)
    : RadixBase(alphabet, blockMaxBitsCount, encoding, reverseOrder, parallel),
      maxCompression_(maxCompression) {
    // The base class judged only its own block size, not one block over the whole input. Up to 256
    // characters, each further byte needs at least one more digit, so the length still tells the
    // byte count.
    if (maxCompression && CharsCount() > 256) RefuseLossySettings();
}

std::string BaseBigN::Encode(std::string_view bytes) const {
    // Empty input must not reach `SplitNumber`, which needs at least one digit.
    if (!maxCompression_ || bytes.empty()) return RadixBase::Encode(bytes);
    Digits digits(FewestDigitsFor(bytes.size(), CharsCount()));
    EncodeBlock(bytes, {0, 8 * bytes.size()}, digits);
    return WriteDigits(digits);
}

std::string BaseBigN::Decode(std::string_view text) const {
    if (!maxCompression_ || text.empty()) return RadixBase::Decode(text);
    Digits digits = ReadDigits(Unicode::ToUtf32(text));
    std::string bytes(BytesIn(digits.size(), CharsCount()), '\0');
    // Refuses a length that no byte count produces, such as a single digit in radix 85, which
    // holds no whole byte.
    if (FewestDigitsFor(bytes.size(), CharsCount()) != digits.size()) RefuseLength();
    DecodeBlock(digits, bytes, {0, 8 * bytes.size()});
    return bytes;
}

void BaseBigN::ToDigits(std::string_view bytes, Bits bits, std::span<Digit> digits) const {
    SplitNumber(ReadNumber(bytes, bits.position, bits.count), CharsCount(), digits);
}

void BaseBigN::ToBits(std::span<const Digit> digits, std::span<char> bytes, Bits bits) const {
    WriteNumber(bytes, bits.position, bits.count, JoinNumber(digits, CharsCount()));
}

}  // namespace Tarvo::BaseEncoding
