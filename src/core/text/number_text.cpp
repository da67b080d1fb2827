#include "core/text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/text/strings.h"

namespace Tarvo {
namespace {

/// A finite number as 0.`digits` x 10^`point`, without leading or trailing zeros.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    int size() const { return static_cast<int>(digits.size()); }
    char DigitAt(int index) const { return index >= 0 && index < size() ? digits[index] : '0'; }
    int exponent() const { return digits.empty() ? 0 : point - 1; }
    const char* sign() const { return negative ? "-" : ""; }

    void Normalize() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty()) *this = {};
    }

    void KeepDigits(int count) {
        if (count >= size()) return;
        const bool roundsUp = DigitAt(count) >= '5';
        digits.resize(std::max(count, 0));
        if (roundsUp) {
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        Normalize();
    }
};

/// A format of one letter and an optional precision.
struct StandardFormat {
    char letter = 'G';
    bool upperCase = true;
    std::optional<int> precision;
};

/// How a number is laid out around its decimal separator.
struct Layout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

std::optional<StandardFormat> ReadStandardFormat(std::string_view format) {
    if (format.empty()) return StandardFormat{};
    const char letter = Strings::ToUpperAscii(format[0]);
    if (letter < 'A' || letter > 'Z' || format.size() > 3) return std::nullopt;
    StandardFormat result{letter, letter == format[0]};
    if (format.size() == 1) return result;
    if (format.find_first_not_of("0123456789", 1) != format.npos) return std::nullopt;
    result.precision = Parse<int>(format.substr(1));
    return result;
}

Decimal FromWholeDigits(std::string_view text) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    Decimal number{negative, std::string(text), static_cast<int>(text.size())};
    number.Normalize();
    return number;
}

Decimal FromReal(double value, int significantDigits) {
    std::string text = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const size_t mark = text.find('e');
    const int exponent = Parse<int>(std::string_view(text).substr(mark + 1));
    text.resize(mark);
    std::erase(text, '.');
    Decimal number{value < 0, std::move(text), exponent + 1};
    number.Normalize();
    return number;
}

std::string Magnitude(const Decimal& number, const Layout& layout, const Culture& culture) {
    std::string text;
    for (int place = std::max(number.point, layout.minWholeDigits); place > 0; --place) {
        text += number.DigitAt(number.point - place);
        if (layout.grouped && place > 1 && place % 3 == 1) text += culture.groupSeparator;
    }
    const int decimals = std::max(layout.minDecimals, number.size() - number.point);
    if (decimals > 0) text += culture.decimalSeparator;
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    return text;
}

std::string Fixed(Decimal number, const Layout& layout, const Culture& culture,
                  std::string_view prefix = {}) {
    number.KeepDigits(number.point + layout.maxDecimals);
    return fmt::format("{}{}{}", number.sign(), prefix, Magnitude(number, layout, culture));
}

std::string Scientific(Decimal number, const Layout& layout, bool upperCase, int exponentDigits,
                       const Culture& culture) {
    number.KeepDigits(layout.maxDecimals + 1);
    const int exponent = number.exponent();
    number.point = 1;
    return fmt::format("{}{}{}{:+0{}}", number.sign(), Magnitude(number, layout, culture),
                       upperCase ? 'E' : 'e', exponent, exponentDigits + 1);
}

std::string General(Decimal number, int precision, bool upperCase, const Culture& culture) {
    number.KeepDigits(precision);
    if (number.exponent() >= precision || number.exponent() <= -5) {
        return Scientific(number, {1, 0, precision - 1}, upperCase, 2, culture);
    }
    return number.sign() + Magnitude(number, {}, culture);
}

Decimal Percentage(Decimal number) {
    if (!number.digits.empty()) number.point += 2;
    return number;
}

std::string Patterned(const Decimal& number, std::string_view pattern, const Culture& culture) {
    if (pattern.find_first_of("0#") == pattern.npos) return std::string(pattern);
    const size_t begin = pattern.find_first_of("0#.");
    const size_t end = pattern.find_last_of("0#") + 1;
    const std::string_view body = pattern.substr(begin, end - begin);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    const Layout layout{.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                        .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
                        .maxDecimals = static_cast<int>(fraction.size()),
                        .grouped = whole.find(',') != whole.npos};
    const bool isPercent = pattern.find('%') != pattern.npos;
    return Fixed(isPercent ? Percentage(number) : number, layout, culture, pattern.substr(0, begin))
        .append(pattern.substr(end));
}

[[noreturn]] void RefuseFormat(std::string_view format) {
    throw FormatError(fmt::format("\"{}\" is not a format for this kind of number", format));
}

/// The formats that whole and real numbers share.
std::string Write(const Decimal& number, std::string_view format, int generalPrecision,
                  const Culture& culture) {
    const std::optional<StandardFormat> standard = ReadStandardFormat(format);
    if (!standard) return Patterned(number, format, culture);
    const int places = standard->precision.value_or(standard->letter == 'E' ? 6 : 2);
    switch (standard->letter) {
        case 'F': return Fixed(number, {1, places, places}, culture);
        case 'N': return Fixed(number, {1, places, places, true}, culture);
        case 'P': return Fixed(Percentage(number), {1, places, places, true}, culture) + "%";
        case 'E': return Scientific(number, {1, places, places}, standard->upperCase, 3, culture);
        case 'G':
        case 'R': {
            const int asked = standard->precision.value_or(0);
            return General(number, asked > 0 ? asked : generalPrecision, standard->upperCase,
                           culture);
        }
        default: RefuseFormat(format);
    }
}

template <std::integral T>
std::string IntegerText(T value, std::string_view format, const Culture& culture) {
    if (format.empty()) return std::to_string(value);
    const std::optional<StandardFormat> standard = ReadStandardFormat(format);
    if (!standard || standard->letter != 'X') {
        return WholeNumberText(std::to_string(value), format, culture);
    }
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
    const int width = std::max(standard->precision.value_or(1), 1);
    return standard->upperCase ? fmt::format("{:0{}X}", bits, width)
                               : fmt::format("{:0{}x}", bits, width);
}

template <std::floating_point T>
std::string RealText(T value, std::string_view format, const Culture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    int precision = std::is_same_v<T, float> ? 7 : 15;
    const std::optional<StandardFormat> standard = ReadStandardFormat(format);
    const bool asksForMore =
        standard && standard->letter == 'G' && standard->precision.value_or(0) > precision;
    const bool needsMore = standard && standard->letter == 'R' &&
                           TryParse<T>(RealText(value, {}, Culture::Invariant())) != value;
    if (asksForMore || needsMore) precision = std::numeric_limits<T>::max_digits10;
    return Write(FromReal(value, precision), format, precision, culture);
}

}  // namespace

std::string NumberText(int64_t value, std::string_view format, const Culture& culture) {
    return IntegerText(value, format, culture);
}

std::string NumberText(uint64_t value, std::string_view format, const Culture& culture) {
    return IntegerText(value, format, culture);
}

std::string NumberText(int value, std::string_view format, const Culture& culture) {
    return IntegerText(value, format, culture);
}

std::string NumberText(float value, std::string_view format, const Culture& culture) {
    return RealText(value, format, culture);
}

std::string NumberText(double value, std::string_view format, const Culture& culture) {
    return RealText(value, format, culture);
}

std::string WholeNumberText(std::string_view digits, std::string_view format,
                            const Culture& culture) {
    const Decimal number = FromWholeDigits(digits);
    const std::optional<StandardFormat> standard = ReadStandardFormat(format);
    if (standard && standard->letter == 'D') {
        return Fixed(number, {std::max(standard->precision.value_or(1), 1)}, culture);
    }
    return Write(number, format, static_cast<int>(digits.size()), culture);
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Strings::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

template std::optional<int> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

}  // namespace Tarvo
