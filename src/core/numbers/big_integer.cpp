/*
 * Builds on GMP to give whole numbers of any size their powers, parsing, text and a few numeric
 * helpers. The short display form ties these together: it takes the magnitude from scientific
 * text, divides by a power of ten and formats the resulting double.
 */
#include "core/numbers/big_integer.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/numbers/numeric_extension.h"
#include "core/text/globalization.h"
#include "core/text/strings.h"

namespace Tarvo {

BigInteger Power(unsigned base, std::size_t exponent) {
    BigInteger power;
    mpz_ui_pow_ui(power.get_mpz_t(), base, exponent);
    return power;
}

BigInteger PowerOfTen(unsigned exponent) {
    return Power(10, exponent);
}

std::string NumberText(const BigInteger& value, std::string_view format, const Culture& culture) {
    return WholeNumberText(value.get_str(), format, culture);
}

template <>
std::optional<BigInteger> TryParse(std::string_view text) {
    text = Strings::Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Checked by hand because the `mpz_class` constructor throws on bad text. One sign has been
    // removed by now, so "+-5" and a lone "-" both end here.
    if (text.empty() || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
    const BigInteger magnitude(std::string(text), 10);
    return negative ? BigInteger(-magnitude) : magnitude;
}

std::string GlobalizationExtension::ToStringC(const BigInteger& value, std::string_view format) {
    return NumberText(value, format, GlobalizationUtil::UserCulture());
}

namespace NumericExtension {

std::string FormatNumber(const BigInteger& n) {
    // Negative numbers of any size also take this path and are written out in full.
    if (n < 1'000'000) return GlobalizationExtension::ToStringC(n, "N0");

    // The exponent is that of the rounded number, so 999,999,999 already counts as a billion.
    const std::string scientific = NumberText(n, "E3");
    const int exponent = Parse<int>(scientific.substr(scientific.find('E') + 1));
    // For 999,999,999 the exponent is 9, so the mantissa is 0.999999999, which the three decimals
    // of "N3" round up to 1.000.
    const double mantissa = DivideAndReturnDouble(n, PowerOfTen(RoundTo(exponent, 3)));

    // Written as "1,235M". Once the decimal separator has been fixed to ".", the mantissa keeps
    // it: only the user's own decimal separator would give way to the user's group separator.
    const std::string digits =
        NumberText(mantissa, "N3", GlobalizationUtil::cultures().currentCulture);
    const Culture& user = GlobalizationUtil::cultures().currentCultureInfo;
    const std::string text =
        GlobalizationUtil::cultures().isFixedNumberDecimalSeparator
            ? Strings::Replace(digits, user.decimalSeparator, user.groupSeparator)
            : Strings::Replace(digits, ".", ",");
    return text + GetExponent(exponent);
}

double DivideAndReturnDouble(const BigInteger& x, const BigInteger& y) {
    long xExponent = 0;
    long yExponent = 0;
    // Each number is split into a fraction from 0.5 up to 1 in magnitude and a power of two. Only
    // the fractions are divided as doubles, so 10^400 / 10^399 gives about 10 although neither
    // operand fits a double.
    const double xFraction = mpz_get_d_2exp(&xExponent, x.get_mpz_t());
    const double yFraction = mpz_get_d_2exp(&yExponent, y.get_mpz_t());
    return std::scalbln(xFraction / yFraction, xExponent - yExponent);
}

bool SafeCastToDouble(const BigInteger& value) {
    // Compares magnitudes, so it covers negative values too. It checks the range only: digits may
    // still be lost in the cast.
    return mpz_cmpabs_d(value.get_mpz_t(), std::numeric_limits<double>::max()) <= 0;
}

int BitCount(const BigInteger& value) {
    // For a negative value `~value` is `-value - 1`, and the byte rounding leaves room for a sign
    // bit: -128 becomes 127, 7 bits, and gives 8, while -129 becomes 128, 8 bits, and gives 16.
    const BigInteger belowSign = value < 0 ? BigInteger(~value) : value;
    const int bits = static_cast<int>(mpz_sizeinbase(belowSign.get_mpz_t(), 2));
    return value < 0 ? (bits / 8 + 1) * 8 : bits;
}

BigInteger ModInverse(const BigInteger& a, const BigInteger& mod) {
    if (mod == 0) throw std::domain_error("There is no inverse modulo 0");
    BigInteger divisor;
    BigInteger inverse;
    mpz_gcdext(divisor.get_mpz_t(), inverse.get_mpz_t(), nullptr, a.get_mpz_t(), mod.get_mpz_t());
    // The factor from `mpz_gcdext` may be negative. For 3 modulo 7 it is -2, which this step turns
    // into 5.
    mpz_mod(inverse.get_mpz_t(), inverse.get_mpz_t(), mod.get_mpz_t());
    return inverse;
}

}  // namespace NumericExtension
}  // namespace Tarvo
