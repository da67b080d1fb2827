/*
 * Does decimal arithmetic on pairs of a big integer and a power of ten. Values are built through
 * the three-argument constructor, which strips trailing zeros, so that equal numbers hold equal
 * pairs; comparison, hashing and text all lean on that. Addition and text must write out zeros and
 * go through a shared limit, while multiplication and comparison work on the exponents alone.
 */
#include "core/numbers/big_number.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace Tarvo {
namespace {

BigNumber Undefined() {
    return {0, 0, true};
}

std::string DigitsOf(const BigInteger& value) {
    return BigInteger(abs(value)).get_str();
}

long DigitCount(const BigInteger& value) {
    return std::ssize(DigitsOf(value));
}

unsigned ZeroCount(const BigInteger& count) {
    // The limit is tested before the count is narrowed. Callers pass counts that are not negative,
    // since `get_ui` would drop the sign.
    if (count > BigNumber::MAX_ZEROS) throw std::length_error("The number has too many digits");
    return static_cast<unsigned>(count.get_ui());
}

BigNumber FromText(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::size_t mark = text.find_first_of("eE");
    const auto exponent = mark == text.npos ? 0 : TryParse<int>(text.substr(mark + 1));

    std::string digits(text.substr(0, mark).substr(negative ? 1 : 0));
    // Without a point this is the length, and the erase below removes nothing. For "12.50" it is
    // 2, the digits become "1250" and the exponent 0 - (4 - 2) = -2. A second point stays in the
    // digits and is refused.
    const std::size_t point = std::min(digits.find('.'), digits.size());
    digits.erase(point, 1);
    if (text.empty() || text.find(' ') != text.npos || !exponent ||
        digits.find_first_not_of("0123456789") != digits.npos) {
        throw std::invalid_argument("Not Valid String for BigInteger Class");
    }
    const BigInteger magnitude("0" + digits, 10);
    return {negative ? -magnitude : magnitude, BigInteger(*exponent) - (digits.size() - point),
            false};
}

BigNumber FromDouble(double value, bool useDoubleToString) {
    if (!std::isfinite(value)) return Undefined();
    if (useDoubleToString) return FromText(fmt::format("{}", value));

    constexpr int BITS = std::numeric_limits<double>::digits;
    int twos = 0;
    // `frexp` gives a fraction below 1 in magnitude; scaled by all the bits of a double it is a
    // whole number, so nothing is rounded.
    const BigInteger significand(std::ldexp(std::frexp(value, &twos), BITS));
    twos -= BITS;
    if (twos >= 0) return {significand << twos, 0, false};
    // A negative power of two becomes a power of ten through 2^-k = 5^k * 10^-k. For 0.5 the
    // significand is 2^52 and `twos` is -53, which gives 2^52 * 5^53 * 10^-53, simplified to 5 *
    // 10^-1.
    return {significand * Power(5, -twos), twos, false};
}

}  // namespace

BigNumber::BigNumber(BigInteger numBase, BigInteger numExp, bool isUndefinded)
    : numBase_(std::move(numBase)), numExp_(std::move(numExp)), isUndefined_(isUndefinded) {
    Simplify();
}

BigNumber::BigNumber(std::string_view number) : BigNumber(FromText(number)) {}

BigNumber::BigNumber(double value, bool useDoubleToString)
    : BigNumber(FromDouble(value, useDoubleToString)) {}

bool BigNumber::IsToStringCorrect(double value) {
    return BigNumber(value, false) == BigNumber(value, true);
}

void BigNumber::Simplify() {
    if (isUndefined_) return;
    if (numBase_ == 0) {
        // Zero would fit any exponent, so it gets a fixed one; otherwise equal zeros could hash
        // differently.
        numExp_ = 0;
        return;
    }
    const BigInteger ten = 10;
    // `mpz_remove` divides out every factor of ten and returns how many there were: 1200 with
    // exponent 0 becomes 12 with exponent 2.
    numExp_ += mpz_remove(numBase_.get_mpz_t(), numBase_.get_mpz_t(), ten.get_mpz_t());
}

BigNumber BigNumber::operator+(const BigNumber& other) const {
    if (isUndefined_ || other.isUndefined_) return Undefined();
    // Adding zero must not bring the exponents together: next to 1e2000000000 that would exceed
    // the limit on zeros.
    if (numBase_ == 0) return other;
    if (other.numBase_ == 0) return *this;
    // The lower exponent keeps both bases whole: 12e1 + 5e-1 becomes 1200 + 5 at exponent -1, or
    // 120.5.
    const BigInteger& exponent = std::min(numExp_, other.numExp_);
    return {BaseAt(exponent) + other.BaseAt(exponent), exponent, false};
}

BigNumber BigNumber::operator-(const BigNumber& other) const {
    return *this + BigNumber(-other.numBase_, other.numExp_, other.isUndefined_);
}

BigNumber BigNumber::operator*(const BigNumber& other) const {
    if (isUndefined_ || other.isUndefined_) return Undefined();
    return {numBase_ * other.numBase_, numExp_ + other.numExp_, false};
}

BigNumber BigNumber::operator/(const BigNumber& other) const {
    if (isUndefined_ || other.isUndefined_ || other.numBase_ == 0) return Undefined();
    // The dividend is widened before the whole-number division so that enough digits remain. For 1
    // / 3 nothing is lacking, but 1 is less than 3, so the shift is 21 and the quotient is 21
    // threes with exponent -21.
    const long lacking = DigitCount(other.numBase_) - DigitCount(numBase_);
    long shift = std::max(DIGITS_RESOLUTION + lacking, 0L);
    // A dividend that is still the smaller at equal length would cost the quotient a digit.
    if (lacking >= 0 && abs(numBase_) * Power(10, lacking) < abs(other.numBase_)) ++shift;
    return {numBase_ * Power(10, shift) / other.numBase_, numExp_ - shift - other.numExp_, false};
}

std::partial_ordering BigNumber::operator<=>(const BigNumber& other) const {
    if (isUndefined_ || other.isUndefined_) return std::partial_ordering::unordered;
    const int sign = sgn(numBase_);
    if (sign != sgn(other.numBase_)) return sign <=> sgn(other.numBase_);

    // By the place of the first digit, then digit by digit: no exponent is ever written out.
    const std::string mine = DigitsOf(numBase_);
    const std::string theirs = DigitsOf(other.numBase_);
    // The place is the exponent plus the digit count: 95e1 has place 3 and 1e3 has place 4, so the
    // latter is larger.
    const int byPlace = cmp(numExp_ + mine.size(), other.numExp_ + theirs.size());
    // At equal places text order is numeric order, as trailing zeros are gone: 12e1 against 125
    // compares "12" with "125", and the shorter prefix is the smaller number.
    const int byMagnitude = byPlace != 0 ? byPlace : mine.compare(theirs);
    return sign < 0 ? 0 <=> byMagnitude : byMagnitude <=> 0;
}

std::size_t BigNumber::GetHashCode() const {
    const std::hash<std::string> hash;
    return hash(numBase_.get_str()) + hash(numExp_.get_str()) + std::hash<bool>()(isUndefined_);
}

std::string BigNumber::ToString() const {
    if (isUndefined_) return "undefined";
    std::string text = DigitsOf(numBase_);
    // The number of digits before the point. For 125e-1 it is 2, giving "12.5"; for 5e-2 it is -1,
    // so one zero follows the point, giving ".05".
    const BigInteger wholeDigits = numExp_ + text.size();
    if (numExp_ >= 0) {
        text.append(ZeroCount(numExp_), '0');
    } else if (wholeDigits >= 0) {
        text.insert(wholeDigits.get_ui(), ".");
    } else {
        text = "." + std::string(ZeroCount(-wholeDigits), '0') + text;
    }
    return numBase_ < 0 ? "-" + text : text;
}

BigInteger BigNumber::BaseAt(const BigInteger& exponent) const {
    return numBase_ * PowerOfTen(ZeroCount(numExp_ - exponent));
}

}  // namespace Tarvo
