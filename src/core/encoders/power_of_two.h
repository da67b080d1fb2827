#pragma once

#include "core/encoders/base.h"

namespace Tarvo::BaseEncoding {

/// An encoder whose every character stands for a fixed number of bits. The last character is filled
/// with zero bits and, with `HasSpecial`, the last block with `Special`.
class PowerOfTwoBase : public Base {
public:
    std::string Encode(std::string_view bytes) const override;
    std::string Decode(std::string_view text) const override;

protected:
    using Base::Base;

    /// Leaves out the bits that make no whole byte.
    std::string JoinBits(const Digits& digits) const;

private:
    std::size_t bitsPerChar() const { return BlockBitsCount() / BlockCharsCount(); }
    std::size_t DigitsFor(std::size_t bytes) const;
    std::size_t PaddingAfter(std::size_t digits) const;
};

/// The padded base32 of RFC 4648.
class Base32 : public PowerOfTwoBase {
public:
    static constexpr std::string_view DefaultAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    static constexpr char32_t DefaultSpecial = '=';

    explicit Base32(std::string_view alphabet = DefaultAlphabet, char32_t special = DefaultSpecial,
                    TextEncoding textEncoding = TextEncoding::Utf8)
        : PowerOfTwoBase(32, alphabet, special, textEncoding) {}

    bool HasSpecial() const override { return true; }
};

/// z-base-32, which is meant to be typed: it has no padding, and decoding refuses nothing.
class ZBase32 : public PowerOfTwoBase {
public:
    static constexpr std::string_view DefaultAlphabet = "ybndrfg8ejkmcpqxot1uwisza345h769";
    static constexpr char32_t DefaultSpecial = 0;

    explicit ZBase32(std::string_view alphabet = DefaultAlphabet, char32_t special = DefaultSpecial,
                     TextEncoding textEncoding = TextEncoding::Utf8)
        : PowerOfTwoBase(32, alphabet, special, textEncoding) {}

    bool HasSpecial() const override { return false; }
    std::string Decode(std::string_view text) const override;
};

/// The padded base64 of RFC 4648, without line breaks.
class Base64 : public PowerOfTwoBase {
public:
    static constexpr std::string_view DefaultAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    static constexpr char32_t DefaultSpecial = '=';

    explicit Base64(std::string_view alphabet = DefaultAlphabet, char32_t special = DefaultSpecial,
                    TextEncoding textEncoding = TextEncoding::Utf8, bool parallel = false)
        : PowerOfTwoBase(64, alphabet, special, textEncoding, parallel) {}

    bool HasSpecial() const override { return true; }
};

/// One printable character for each byte.
class Base256 : public PowerOfTwoBase {
public:
    /// The codes 33 to 126 without the double quote, then 160 to 322.
    static constexpr std::string_view DefaultAlphabet =
        "!#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
        "abcdefghijklmnopqrstuvwxyz{|}~"
        "\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ"
        "×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿĀāĂăĄąĆćĈĉĊċČč"
        "ĎďĐđĒēĔĕĖėĘęĚěĜĝĞğĠġĢģĤĥĦħĨĩĪīĬĭĮįİıĲĳĴĵĶķĸĹĺĻļĽľĿŀŁł";
    static constexpr char32_t DefaultSpecial = 0;

    explicit Base256(std::string_view alphabet = DefaultAlphabet, char32_t special = DefaultSpecial,
                     TextEncoding textEncoding = TextEncoding::Utf8)
        : PowerOfTwoBase(256, alphabet, special, textEncoding) {}

    bool HasSpecial() const override { return false; }
};

}  // namespace Tarvo::BaseEncoding
