#pragma once

#include "core/encoders/base.h"

namespace Tarvo::BaseEncoding {

/// basE91: two characters for 13 or 14 bits. Decoding skips what is not in the alphabet.
class Base91 : public Base {
public:
    static constexpr std::string_view DefaultAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
        "!#$%&()*+,./:;<=>?@[]^_`{|}~\"";
    static constexpr char32_t DefaultSpecial = 0;

    explicit Base91(std::string_view alphabet = DefaultAlphabet, char32_t special = DefaultSpecial,
                    TextEncoding textEncoding = TextEncoding::Utf8);

    bool HasSpecial() const override { return false; }
    std::string Encode(std::string_view bytes) const override;
    std::string Decode(std::string_view text) const override;
};

}  // namespace Tarvo::BaseEncoding
