#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_encoding.h"

namespace Tarvo::BaseEncoding {

/// An encoder of bytes as text: its alphabet, and how many bits go into how many characters.
/// Alphabets and texts are UTF-8. One encoder may serve several threads at once.
class Base {
public:
    virtual ~Base() = default;

    std::uint32_t CharsCount() const { return static_cast<std::uint32_t>(symbols_.size()); }
    const std::string& Alphabet() const { return alphabet_; }

    /// A character outside the alphabet, and whether the encoder pads with it.
    char32_t Special() const { return special_; }
    virtual bool HasSpecial() const = 0;

    int BlockBitsCount() const { return blockBitsCount_; }
    int BlockCharsCount() const { return blockCharsCount_; }
    double BitsPerChars() const { return static_cast<double>(blockBitsCount_) / blockCharsCount_; }

    /// How `EncodeString` and `DecodeToString` turn text into bytes and back.
    TextEncoding Encoding() const { return encoding_; }
    void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }

    /// Whether the blocks are shared among threads, which pays only for large inputs.
    bool Parallel() const { return parallel_; }
    void SetParallel(bool parallel) { parallel_ = parallel; }

    virtual std::string Encode(std::string_view bytes) const = 0;
    virtual std::string EncodeString(std::string_view text) const;

    /// Throws FormatError for a character or a length that `Encode` never writes.
    virtual std::string Decode(std::string_view text) const = 0;
    /// Unlike `Decode`, it skips line breaks.
    std::string DecodeToString(std::string_view text) const;

    /// True for 0 as well.
    static constexpr bool IsPowerOf2(std::uint32_t x) { return (x & (x - 1)) == 0; }
    /// The smaller argument when either is not positive.
    static int Lcm(int a, int b);
    /// Both round down, and give 0 for an `x` of 0.
    static int LogBase2(std::uint32_t x);
    static int LogBaseN(std::uint32_t x, std::uint32_t n);

    /// The smallest block of at most `maxBitsCount` digits in `radix` that has the most of them per
    /// character; 0 when not even one character's worth fits. `charsCountInBits` receives the
    /// number of characters in that block.
    static int GetOptimalBitsCount(std::uint32_t charsCount, int& charsCountInBits,
                                   int maxBitsCount = 64, std::uint32_t radix = 2);
    /// The same in radix 2; `base2BitsCount` admits only blocks of whole bytes.
    static int GetOptimalBitsCount2(std::uint32_t charsCount, int& charsCountInBits,
                                    int maxBitsCount = 64, bool base2BitsCount = false);

protected:
    /// A character's position in the alphabet.
    using Digit = std::uint32_t;
    using Digits = std::vector<Digit>;

    /// What becomes of a character outside the alphabet.
    enum class Foreign { Refuse, Skip };

    /// Throws `std::invalid_argument` unless the alphabet has `charsCount` distinct characters, at
    /// least two, and `special` is not among them.
    Base(std::uint32_t charsCount, std::string_view alphabet, char32_t special,
         TextEncoding encoding = TextEncoding::Utf8, bool parallel = false);

    void SetBlock(int bitsCount, int charsCount);

    bool IsInAlphabet(char32_t character) const;
    Digits ReadDigits(std::u32string_view text, Foreign foreign = Foreign::Refuse) const;
    std::string WriteDigits(std::span<const Digit> digits) const;

    /// Calls `work` with every index below `count`, on several threads when `Parallel` is set, and
    /// returns when all calls have. `work` must not throw.
    void ForEachBlock(std::size_t count, const std::function<void(std::size_t)>& work) const;

private:
    std::string alphabet_;
    std::u32string symbols_;
    /// By character code; -1 outside the alphabet.
    std::vector<int> invAlphabet_;
    char32_t special_;
    int blockBitsCount_ = 0;
    int blockCharsCount_ = 0;
    TextEncoding encoding_;
    bool parallel_;
};

}  // namespace Tarvo::BaseEncoding
