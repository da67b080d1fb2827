/*
 * Holds what the text encoders share: an alphabet with its reverse lookup table, the choice of a
 * block size, the conversion between characters and digits, and the sharing of work among threads.
 * The constructor checks the alphabet and sets a default block, which derived constructors can
 * replace through `SetBlock`. Encoders finish with `WriteDigits` and decoders start with
 * `ReadDigits`, so both rely on the same digit order. The string methods only add a character
 * encoding around the virtual `Encode` and `Decode`.
 */
#include "core/encoders/base.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "core/numbers/big_integer.h"
#include "core/text/unicode.h"

namespace Tarvo::BaseEncoding {
namespace {

/// Counts in whole numbers, because logarithms can be one off where the powers meet exactly.
int FindDensestBlock(std::uint32_t charsCount, int& bestChars, int maxBitsCount,
                     std::uint32_t radix, int multipleOf) {
    // With one character `texts` would stay at 1, and the inner loop below would never end.
    if (charsCount < 2) throw std::invalid_argument("Base string should contain at least 2 chars");
    const int minBitsCount = Base::LogBaseN(charsCount, radix);
    int bestBits = bestChars = 0;
    int chars = 0;
    BigInteger values = 1;
    BigInteger texts = 1;
    for (int bits = 1; bits <= maxBitsCount; ++bits) {
        // Raises `chars` to the fewest characters whose combinations cover radix^bits. For 85
        // characters and 32 bits that is 5: 85^4 is only 52200625, while 85^5 is 4437053125, just
        // above 2^32.
        for (values *= radix; texts < values; texts *= charsCount) ++chars;
        if (bits < minBitsCount || bits % multipleOf != 0) continue;
        // Cross-multiplying compares bits per character without rounding. The strict test leaves a
        // tie to the smaller block, so 64 bits in 10 characters do not displace 32 in 5.
        if (bestBits == 0 || std::int64_t{bits} * bestChars > std::int64_t{bestBits} * chars) {
            bestBits = bits;
            bestChars = chars;
        }
    }
    return bestBits;
}

}  // namespace

Base::Base(std::uint32_t charsCount, std::string_view alphabet, char32_t special,
           TextEncoding encoding, bool parallel)
    : alphabet_(alphabet),
      symbols_(Unicode::ToUtf32(alphabet)),
      special_(special),
      encoding_(encoding),
      parallel_(parallel) {
    if (symbols_.size() != charsCount) {
        throw std::invalid_argument(fmt::format("Base string should contain {} chars", charsCount));
    }
    // Each symbol is looked up before it is entered, so a repeated one is found already there. The
    // table grows to the highest code seen, with -1 in the gaps.
    for (int digit = 0; const char32_t symbol : symbols_) {
        if (IsInAlphabet(symbol)) {
            throw std::invalid_argument("Base string should contain distinct chars");
        }
        if (symbol >= invAlphabet_.size()) invAlphabet_.resize(symbol + 1, -1);
        invAlphabet_[symbol] = digit++;
    }
    if (IsInAlphabet(special)) {
        throw std::invalid_argument("Base string should not contain special char");
    }
    // Has to come before the division below, because a single character carries 0 bits.
    if (charsCount < 2) throw std::invalid_argument("Base string should contain at least 2 chars");

    const int bitsPerChar = LogBase2(charsCount);
    // 64 characters carry 6 bits each, which gives 24 bits in 4 characters. A fraction of a bit is
    // dropped, so 85 characters get the same block here.
    const int blockBits = Lcm(8, bitsPerChar);
    SetBlock(blockBits, blockBits / bitsPerChar);
}

std::string Base::EncodeString(std::string_view text) const {
    return Encode(TextToBytes(text, encoding_));
}

std::string Base::DecodeToString(std::string_view text) const {
    std::string oneLine(text);
    std::erase_if(oneLine, [](char c) { return c == '\r' || c == '\n'; });
    return BytesToText(Decode(oneLine), encoding_);
}

int Base::Lcm(int a, int b) {
    return a > 0 && b > 0 ? std::lcm(a, b) : std::min(a, b);
}

int Base::LogBase2(std::uint32_t x) {
    return static_cast<int>(std::bit_width(x | 1U)) - 1;
}

int Base::LogBaseN(std::uint32_t x, std::uint32_t n) {
    // A base of 1 would loop forever, and 0 would divide by zero.
    if (n < 2) throw std::invalid_argument("A logarithm's base must be at least 2");
    int divisions = 0;
    for (; x >= n; x /= n) ++divisions;
    return divisions;
}

int Base::GetOptimalBitsCount(std::uint32_t charsCount, int& charsCountInBits, int maxBitsCount,
                              std::uint32_t radix) {
    return FindDensestBlock(charsCount, charsCountInBits, maxBitsCount, radix, 1);
}

int Base::GetOptimalBitsCount2(std::uint32_t charsCount, int& charsCountInBits, int maxBitsCount,
                               bool base2BitsCount) {
    // With 64 characters the densest block is 6 bits in 1 character; limited to whole bytes it is
    // 24 bits in 4.
    return FindDensestBlock(charsCount, charsCountInBits, maxBitsCount, 2, base2BitsCount ? 8 : 1);
}

void Base::SetBlock(int bitsCount, int charsCount) {
    blockBitsCount_ = bitsCount;
    blockCharsCount_ = charsCount;
}

bool Base::IsInAlphabet(char32_t character) const {
    return character < invAlphabet_.size() && invAlphabet_[character] >= 0;
}

Base::Digits Base::ReadDigits(std::u32string_view text, Foreign foreign) const {
    Digits digits;
    digits.reserve(text.size());
    for (const char32_t character : text) {
        if (IsInAlphabet(character)) {
            digits.push_back(invAlphabet_[character]);
        } else if (foreign == Foreign::Refuse) {
            throw FormatError(fmt::format("U+{:04X} is not in the alphabet", Digit{character}));
        }
    }
    return digits;
}

std::string Base::WriteDigits(std::span<const Digit> digits) const {
    std::u32string text(digits.size(), 0);
    std::ranges::transform(digits, text.begin(), [this](Digit digit) { return symbols_[digit]; });
    return Unicode::ToUtf8(text);
}

void Base::ForEachBlock(std::size_t count, const std::function<void(std::size_t)>& work) const {
    const auto run = [&work](std::size_t begin, std::size_t end) {
        for (std::size_t block = begin; block < end; ++block) work(block);
    };
    // `hardware_concurrency` may return 0 when it cannot tell; the work then runs on the calling
    // thread.
    const std::size_t processors = parallel_ ? std::thread::hardware_concurrency() : 1;
    const std::size_t workers = std::min(count, processors);
    if (workers <= 1) return run(0, count);

    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < workers; ++i) {
        // Adjacent shares meet without a gap or overlap: 10 blocks on 4 threads split at 0, 2, 5,
        // 7 and 10. The threads join when the vector is destroyed, so `work` outlives them.
        threads.emplace_back(run, i * count / workers, (i + 1) * count / workers);
    }
}

}  // namespace Tarvo::BaseEncoding
