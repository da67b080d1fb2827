#pragma once

#include "core/encoders/base.h"

namespace Tarvo::BaseEncoding {

/// An encoder over any alphabet, which writes each block of bits as a number in that radix.
///
/// The text's length is all that tells how many bytes there were. Settings under which a character
/// carries more than a byte would therefore lose bytes, and are refused with
/// `std::invalid_argument`; that can happen only with more than 256 characters.
class RadixBase : public Base {
public:
    int BlockMaxBitsCount() const { return blockMaxBitsCount_; }
    /// Whether a block begins with its most significant digit rather than its least.
    bool ReverseOrder() const { return reverseOrder_; }

    bool HasSpecial() const override { return false; }
    std::string Encode(std::string_view bytes) const override;
    std::string Decode(std::string_view text) const override;

protected:
    /// A stretch of the bit stream.
    struct Bits {
        std::size_t position;
        std::size_t count;
    };

    RadixBase(std::string_view alphabet, int blockMaxBitsCount, TextEncoding encoding,
              bool reverseOrder, bool parallel);

    /// Convert one block, with the digits in the text's order.
    void EncodeBlock(std::string_view bytes, Bits bits, std::span<Digit> digits) const;
    void DecodeBlock(std::span<Digit> digits, std::span<char> bytes, Bits bits) const;

    [[noreturn]] static void RefuseLossySettings();
    [[noreturn]] static void RefuseLength();

private:
    /// The arithmetic of one block, with the least significant digit first.
    virtual void ToDigits(std::string_view bytes, Bits bits, std::span<Digit> digits) const = 0;
    virtual void ToBits(std::span<const Digit> digits, std::span<char> bytes, Bits bits) const = 0;

    std::size_t DigitsFor(std::size_t bits) const;
    void VisitBlocks(std::size_t byteCount, std::span<Digit> digits,
                     const std::function<void(Bits, std::span<Digit>)>& visit) const;

    int blockMaxBitsCount_;
    bool reverseOrder_;
};

/// Blocks of at most 64 bits, in machine arithmetic.
class BaseN : public RadixBase {
public:
    explicit BaseN(std::string_view alphabet, int blockMaxBitsCount = 32,
                   TextEncoding encoding = TextEncoding::Utf8, bool reverseOrder = false,
                   bool parallel = false);

private:
    void ToDigits(std::string_view bytes, Bits bits, std::span<Digit> digits) const override;
    void ToBits(std::span<const Digit> digits, std::span<char> bytes, Bits bits) const override;
};

/// Blocks of any size, in big integers.
class BaseBigN : public RadixBase {
public:
    explicit BaseBigN(std::string_view alphabet, int blockMaxBitsCount = 64,
                      TextEncoding encoding = TextEncoding::Utf8, bool reverseOrder = false,
                      bool parallel = false, bool maxCompression = false);

    /// Whether the whole input is one block, which gives the shortest text.
    bool MaxCompression() const { return maxCompression_; }

    std::string Encode(std::string_view bytes) const override;
    std::string Decode(std::string_view text) const override;

private:
    void ToDigits(std::string_view bytes, Bits bits, std::span<Digit> digits) const override;
    void ToBits(std::span<const Digit> digits, std::span<char> bytes, Bits bits) const override;

    bool maxCompression_;
};

}  // namespace Tarvo::BaseEncoding
