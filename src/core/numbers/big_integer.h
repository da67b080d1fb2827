#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

#include "core/text/number_text.h"

namespace Tarvo {

/// A whole number of any size. Division truncates towards zero. This header is heavy: include it
/// only where big integers are used.
using BigInteger = mpz_class;

BigInteger Power(unsigned base, std::size_t exponent);
BigInteger PowerOfTen(unsigned exponent);

std::string NumberText(const BigInteger& value, std::string_view format = {},
                       const Culture& culture = Culture::Invariant());

template <>
std::optional<BigInteger> TryParse(std::string_view text);

namespace GlobalizationExtension {

std::string ToStringC(const BigInteger& value, std::string_view format = {});

}  // namespace GlobalizationExtension

namespace NumericExtension {

/// The grouped number below a million, else three decimals and a magnitude suffix: "1,235M".
/// Throws std::out_of_range from 10^249 on.
std::string FormatNumber(const BigInteger& n);

/// The quotient, also of numbers that no double can hold.
double DivideAndReturnDouble(const BigInteger& x, const BigInteger& y);
bool SafeCastToDouble(const BigInteger& value);

/// The bits up to the highest set one, at least 1. A negative value fills whole bytes.
int BitCount(const BigInteger& value);

/// Means something only when `a` and `mod` are coprime. Throws std::domain_error for a `mod` of 0.
BigInteger ModInverse(const BigInteger& a, const BigInteger& mod);

}  // namespace NumericExtension
}  // namespace Tarvo
