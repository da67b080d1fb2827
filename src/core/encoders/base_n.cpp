/*
 * Encodes bytes in an arbitrary radix by cutting the bit stream into blocks, each written as a
 * fixed number of digits. `RadixBase` chooses the block, sizes the output and visits the blocks,
 * possibly on several threads; subclasses supply the arithmetic in `ToDigits` and `ToBits`.
 * `EncodeBlock` and `DecodeBlock` stand between the two and handle the digit order. `BaseN` does
 * the arithmetic in 64-bit integers.
 */
#include "core/encoders/base_n.h"

#include <algorithm>
#include <stdexcept>

#include "core/encoders/bit_stream.h"
#include "core/text/format_error.h"
#include "core/text/unicode.h"

namespace Tarvo::BaseEncoding {

RadixBase::RadixBase(std::string_view alphabet, int blockMaxBitsCount, TextEncoding encoding,
                     bool reverseOrder, bool parallel)
    : Base(static_cast<std::uint32_t>(Unicode::ToUtf32(alphabet).size()), alphabet, 0, encoding,
           parallel),
      blockMaxBitsCount_(blockMaxBitsCount),
      reverseOrder_(reverseOrder) {
    int chars = 0;
    const int bits = GetOptimalBitsCount(CharsCount(), chars, blockMaxBitsCount);
    if (bits == 0) throw std::invalid_argument("A block should hold at least one char");
    // With 512 characters a block is 9 bits in one character. Inputs of 8 and 9 bytes would then
    // both take 8 characters, and decoding could not tell them apart.
    if (bits > 8 * chars) RefuseLossySettings();
    SetBlock(bits, chars);
}

std::string RadixBase::Encode(std::string_view bytes) const {
    Digits digits(DigitsFor(8 * bytes.size()));
    VisitBlocks(bytes.size(), digits,
                [&](Bits bits, std::span<Digit> block) { EncodeBlock(bytes, bits, block); });
    return WriteDigits(digits);
}

std::string RadixBase::Decode(std::string_view text) const {
    Digits digits = ReadDigits(Unicode::ToUtf32(text));
    std::string bytes(digits.size() * BlockBitsCount() / BlockCharsCount() / 8, '\0');
    // Encoding the computed byte count must give back the same length. With 32 bits in 5
    // characters, 7 digits mean 5 bytes and pass, while 6 mean 4 bytes, which need only 5. This is
    // settled before the blocks are visited, since that work must not throw.
    if (DigitsFor(8 * bytes.size()) != digits.size()) RefuseLength();
    VisitBlocks(bytes.size(), digits,
                [&](Bits bits, std::span<Digit> block) { DecodeBlock(block, bytes, bits); });
    return bytes;
}

void RadixBase::EncodeBlock(std::string_view bytes, Bits bits, std::span<Digit> digits) const {
    ToDigits(bytes, bits, digits);
    if (reverseOrder_) std::ranges::reverse(digits);
}

void RadixBase::DecodeBlock(std::span<Digit> digits, std::span<char> bytes, Bits bits) const {
    // Undoes the reversal in place, so the caller's digits are changed.
    if (reverseOrder_) std::ranges::reverse(digits);
    ToBits(digits, bytes, bits);
}

void RadixBase::RefuseLossySettings() {
    throw std::invalid_argument("A char should carry at most 8 bits, or decoding can lose a byte");
}

void RadixBase::RefuseLength() {
    throw FormatError("No bytes encode to a text of this length");
}

std::size_t RadixBase::DigitsFor(std::size_t bits) const {
    // Rounds up, so a partial block gets enough digits: 40 bits at 32 per 5 characters take 7. At
    // a block's edge the result is exact, which lets `VisitBlocks` use it as an offset too.
    return (bits * BlockCharsCount() + BlockBitsCount() - 1) / BlockBitsCount();
}

void RadixBase::VisitBlocks(std::size_t byteCount, std::span<Digit> digits,
                            const std::function<void(Bits, std::span<Digit>)>& visit) const {
    // Neighbouring blocks can share a byte, but eight of them always end on a byte's edge. Handed
    // out in such batches, no two threads ever write the same byte.
    const std::size_t blockBits = BlockBitsCount();
    const std::size_t batchBits = 8 * blockBits;
    const std::size_t totalBits = 8 * byteCount;
    ForEachBlock((totalBits + batchBits - 1) / batchBits, [&](std::size_t batch) {
        const std::size_t end = std::min((batch + 1) * batchBits, totalBits);
        for (std::size_t at = batch * batchBits; at < end; at += blockBits) {
            // Only the last block can be shorter. Of 40 bits, the first 32 take digits 0 to 4 and
            // the remaining 8 take digits 5 and 6.
            const std::size_t count = std::min(blockBits, end - at);
            visit({at, count}, digits.subspan(DigitsFor(at), DigitsFor(count)));
        }
    });
}

BaseN::BaseN(std::string_view alphabet, int blockMaxBitsCount, TextEncoding encoding,
             bool reverseOrder, bool parallel)
    : RadixBase(alphabet, blockMaxBitsCount, encoding, reverseOrder, parallel) {
    // The block's value has to fit the `std::uint64_t` used below. The requested limit is tested,
    // not the block chosen from it.
    if (blockMaxBitsCount > 64) throw std::invalid_argument("A block should hold at most 64 bits");
}

void BaseN::ToDigits(std::string_view bytes, Bits bits, std::span<Digit> digits) const {
    std::uint64_t value = BitStream::Read(bytes, bits.position, bits.count);
    // Every digit is written, with zeros once the value runs out, because the block's width is
    // fixed. In radix 85, 1000 becomes 65, 11.
    for (Digit& digit : digits) {
        digit = static_cast<Digit>(value % CharsCount());
        value /= CharsCount();
    }
}

void BaseN::ToBits(std::span<const Digit> digits, std::span<char> bytes, Bits bits) const {
    std::uint64_t value = 0;
    // Starts from the last digit, the most significant: 11 * 85 + 65 gives 1000 again.
    for (std::size_t i = digits.size(); i-- > 0;) value = value * CharsCount() + digits[i];
    BitStream::Write(bytes, bits.position, bits.count, value);
}

}  // namespace Tarvo::BaseEncoding
