#pragma once

#include "core/encoders/base.h"

namespace Tarvo::BaseEncoding {

/// Ascii85: five characters for four bytes, and a single "z" for four zero bytes unless the
/// alphabet needs that letter as a digit.
class Base85 : public Base {
public:
    static constexpr std::string_view DefaultAlphabet =
        "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstu";
    static constexpr char32_t DefaultSpecial = 0;
    static constexpr std::string_view Prefix = "<~";
    static constexpr std::string_view Postfix = "~>";

    explicit Base85(std::string_view alphabet = DefaultAlphabet, char32_t special = DefaultSpecial,
                    bool prefixPostfix = false, TextEncoding textEncoding = TextEncoding::Utf8);

    /// Whether a text stands between `Prefix` and `Postfix`.
    bool PrefixPostfix() const { return prefixPostfix_; }
    void SetPrefixPostfix(bool prefixPostfix) { prefixPostfix_ = prefixPostfix; }

    bool HasSpecial() const override { return false; }
    std::string Encode(std::string_view bytes) const override;
    std::string Decode(std::string_view text) const override;

private:
    std::string EncodeGroup(std::string_view bytes) const;
    std::string DecodeGroup(std::u32string_view characters) const;

    bool prefixPostfix_;
};

}  // namespace Tarvo::BaseEncoding
