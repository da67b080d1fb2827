#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "core/numbers/big_integer.h"

namespace Tarvo {

/// A decimal number of any size, `numBase` times ten to the power `numExp`, always in its normal
/// form. A result without a value is undefined: it spreads through arithmetic and fails every
/// comparison, `!=` included.
class BigNumber {
public:
    /// How many significant digits a quotient has at least.
    static constexpr int DIGITS_RESOLUTION = 20;

    /// A short text such as "1e2000000000" names more digits than there is memory for. A sum or a
    /// text that would need more zeros than this throws `std::length_error`.
    static constexpr int MAX_ZEROS = 1'000'000;

    BigNumber(BigInteger numBase, BigInteger numExp, bool isUndefinded);

    /// Reads "12.50", "-3e4" or ".5"; throws `std::invalid_argument` for anything else.
    explicit BigNumber(std::string_view number);

    /// The double's exact value or, with `useDoubleToString`, that of its shortest text.
    BigNumber(double value, bool useDoubleToString);

    /// Whether the double's shortest text is its exact value.
    static bool IsToStringCorrect(double value);

    const BigInteger& numBase() const { return numBase_; }
    const BigInteger& numExp() const { return numExp_; }
    bool IsUndefined() const { return isUndefined_; }

    /// Moves the trailing zeros of `numBase` into `numExp`.
    void Simplify();
    void CopyFrom(const BigNumber& other) { *this = other; }

    BigNumber operator+(const BigNumber& other) const;
    BigNumber operator-(const BigNumber& other) const;
    BigNumber operator*(const BigNumber& other) const;
    /// Truncates towards zero.
    BigNumber operator/(const BigNumber& other) const;

    std::partial_ordering operator<=>(const BigNumber& other) const;
    bool operator==(const BigNumber& other) const { return std::is_eq(*this <=> other); }
    bool operator!=(const BigNumber& other) const { return *this < other || *this > other; }
    bool Equals(const BigNumber& other) const { return *this == other; }

    std::size_t GetHashCode() const;

    /// Plain digits with no zero before a leading point, as in "-.05"; or "undefined".
    std::string ToString() const;

private:
    /// `numBase` as it would be under a lower exponent.
    BigInteger BaseAt(const BigInteger& exponent) const;

    BigInteger numBase_;
    BigInteger numExp_;
    bool isUndefined_ = false;
};

}  // namespace Tarvo
