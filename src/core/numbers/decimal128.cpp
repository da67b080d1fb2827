/*
 * Packs a decimal number into three 32-bit words, a scale and a sign, and unpacks it again for
 * text and ordering. Numbers that do not fit exactly are refused, never rounded.
 */
#include "core/numbers/decimal128.h"

#include <stdexcept>

#include "core/numbers/big_number.h"

namespace Tarvo {
namespace {

constexpr int MAX_DECIMALS = 28;
constexpr int WORD_BITS = 32;

[[noreturn]] void Refuse() {
    throw std::out_of_range("The number does not fit a 128-bit decimal");
}

}  // namespace

Decimal128::Decimal128(const BigNumber& value) : negative_(value.numBase() < 0) {
    // No nonzero number is lost by the upper bound, as 10^29 already exceeds 96 bits. It also
    // keeps the power below small.
    if (value.IsUndefined() || abs(value.numExp()) > MAX_DECIMALS) Refuse();
    const long exponent = value.numExp().get_si();
    decimals_ = static_cast<std::uint8_t>(std::max(-exponent, 0L));
    // A positive exponent is written out and a negative one becomes the scale: 12e2 is stored as
    // 1200 with 0 decimals, 125e-2 as 125 with 2.
    BigInteger rest = abs(value.numBase()) * Power(10, exponent + decimals_);
    for (std::uint32_t& word : digits_) {
        word = static_cast<std::uint32_t>(rest.get_ui());
        rest >>= WORD_BITS;
    }
    // What is left after three words lies beyond 96 bits.
    if (rest != 0) Refuse();
}

Decimal128::Decimal128(std::string_view text) : Decimal128(BigNumber(text)) {}

BigNumber Decimal128::ToBigNumber() const {
    BigInteger magnitude;
    for (std::size_t i = digits_.size(); i-- > 0;)
        magnitude = (magnitude << WORD_BITS) + digits_[i];
    return {negative_ ? -magnitude : magnitude, -decimals_, false};
}

std::string Decimal128::ToString() const {
    std::string text = ToBigNumber().ToString();
    const std::size_t first = negative_ ? 1 : 0;
    // `BigNumber` writes "-.05", so the zero goes in after the sign: "-0.05".
    return text[first] == '.' ? text.insert(first, "0") : text;
}

std::partial_ordering Decimal128::operator<=>(const Decimal128& other) const {
    return ToBigNumber() <=> other.ToBigNumber();
}

}  // namespace Tarvo
