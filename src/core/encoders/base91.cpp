/*
 * Converts bytes to basE91 and back through a queue of bits. `Encode` pushes bytes and pops 13 or
 * 14 bits for each pair of digits, low digit first; `Decode` pushes pairs and pops bytes. Both
 * take the width from `WidthOfPair`, so the text need not record it.
 */
#include "core/encoders/base91.h"

#include "core/text/unicode.h"

namespace Tarvo::BaseEncoding {
namespace {

constexpr std::uint32_t RADIX = 91;
constexpr int PAIR_BITS = 13;

/// Bits that enter at the top and leave at the bottom.
struct BitQueue {
    std::uint32_t bits = 0;
    int count = 0;

    void Push(std::uint32_t value, int width) {
        bits |= value << count;
        count += width;
    }

    std::uint32_t Pop(int width) {
        const std::uint32_t value = bits & ((1U << width) - 1);
        bits >>= width;
        count -= width;
        return value;
    }
};

/// Two digits count a little further than 13 bits do, so the smallest values carry a 14th.
int WidthOfPair(std::uint32_t bits) {
    constexpr std::uint32_t VALUES = 1U << PAIR_BITS;
    // 91 * 91 is 8281, so low 13 bits of 0 to 88 leave room for a 14th: 88 + 8192 is 8280. The
    // decoder finds the same width because only the low 13 bits decide.
    return bits % VALUES + VALUES < RADIX * RADIX ? PAIR_BITS + 1 : PAIR_BITS;
}

}  // namespace

Base91::Base91(std::string_view alphabet, char32_t special, TextEncoding textEncoding)
    : Base(RADIX, alphabet, special, textEncoding) {
    SetBlock(PAIR_BITS, 2);
}

std::string Base91::Encode(std::string_view bytes) const {
    Digits digits;
    BitQueue queue;
    for (const unsigned char byte : bytes) {
        queue.Push(byte, 8);
        // Waits for 14 bits, since the pair may need them all.
        if (queue.count <= PAIR_BITS) continue;
        const std::uint32_t pair = queue.Pop(WidthOfPair(queue.bits));
        digits.push_back(pair % RADIX);
        digits.push_back(pair / RADIX);
    }
    if (queue.count > 0) digits.push_back(queue.bits % RADIX);
    // More than 7 bits left need a second digit even if it is zero, because the decoder takes a
    // lone digit as one final byte.
    if (queue.count > 7 || queue.bits >= RADIX) digits.push_back(queue.bits / RADIX);
    return WriteDigits(digits);
}

std::string Base91::Decode(std::string_view text) const {
    const Digits digits = ReadDigits(Unicode::ToUtf32(text), Foreign::Skip);
    std::string bytes;
    BitQueue queue;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        const std::uint32_t pair = digits[i] + RADIX * digits[i + 1];
        queue.Push(pair, WidthOfPair(pair));
        while (queue.count >= 8) bytes += static_cast<char>(queue.Pop(8));
    }
    if (digits.size() % 2 == 1) {
        // The last digit fills up the bits still waiting, and what exceeds one byte is dropped.
        queue.Push(digits.back(), 8);
        bytes += static_cast<char>(queue.Pop(8));
    }
    return bytes;
}

}  // namespace Tarvo::BaseEncoding
