#include "core/resources/reflection_util.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "core/numbers/big_integer.h"
#include "core/text/globalization.h"
#include "core/text/strings.h"
#include "core/text/unicode.h"
#include "engine/base/type_name.h"

namespace Tarvo {
namespace {

/// A convertible value, with whole numbers widened.
using Scalar = std::variant<bool, char, std::int64_t, std::uint64_t, float, double, std::string>;

template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

template <class T>
using Widened =
    std::conditional_t<WholeNumber<T>,
                       std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>, T>;

/// Calls `use` with the zero of the convertible type `type`, if it is one.
void WithZeroOf(const std::type_info& type, const auto& use) {
    const auto tryEach = [&](const auto&... zero) {
        ((type == typeid(zero) ? use(zero) : void()), ...);
    };
    tryEach(bool(), char(), std::int8_t(), std::uint8_t(), std::int16_t(), std::uint16_t(), int(),
            unsigned(), std::int64_t(), std::uint64_t(), float(), double(), std::string());
}

std::optional<Scalar> ToScalar(const std::any& value) {
    if (const auto* literal = std::any_cast<const char*>(&value)) return std::string(*literal);
    std::optional<Scalar> scalar;
    WithZeroOf(value.type(), [&]<class T>(const T&) {
        scalar.emplace(std::in_place_type<Widened<T>>, std::any_cast<const T&>(value));
    });
    return scalar;
}

template <class From>
std::string WriteText(const From& value) {
    if constexpr (std::same_as<From, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<From, char>) {
        return std::string(1, value);
    } else {
        return NumberText(value, {}, GlobalizationUtil::cultures().currentCulture);
    }
}

template <WholeNumber To, class From>
std::optional<To> ToWholeNumber(From value) {
    if constexpr (std::floating_point<From>) {
        using Limits = std::numeric_limits<To>;
        const double rounded = std::nearbyint(double(value));
        const bool fits =
            rounded >= double(Limits::min()) && rounded < std::ldexp(1, Limits::digits);
        return fits ? std::optional(To(rounded)) : std::nullopt;
    } else {
        return std::in_range<To>(+value) ? std::optional(To(value)) : std::nullopt;
    }
}

template <class To>
std::optional<To> ReadText(const std::string& text) {
    if constexpr (std::same_as<To, bool>) {
        const std::string word = Unicode::ToLower(Strings::Trim(text));
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    } else if constexpr (std::same_as<To, char>) {
        return text.size() == 1 ? std::optional(text[0]) : std::nullopt;
    } else if constexpr (WholeNumber<To>) {
        const auto wide = TryParse<Widened<To>>(text);
        return wide ? ToWholeNumber<To>(*wide) : std::nullopt;
    } else {
        const Culture& culture = GlobalizationUtil::cultures().currentCulture;
        const std::string ungrouped = Strings::Replace(text, culture.groupSeparator, "");
        return TryParse<To>(Strings::Replace(ungrouped, culture.decimalSeparator, "."));
    }
}

template <class To, class From>
std::optional<To> Convert(const From& value) {
    if constexpr (std::same_as<To, From>) {
        return value;
    } else if constexpr (std::same_as<To, std::string>) {
        return WriteText(value);
    } else if constexpr (std::same_as<From, std::string>) {
        return ReadText<To>(value);
    } else if constexpr (WholeNumber<To>) {
        return ToWholeNumber<To>(value);
    } else if constexpr (std::same_as<To, char> && WholeNumber<From>) {
        return std::in_range<unsigned char>(value) ? std::optional(char(value)) : std::nullopt;
    } else if constexpr (std::same_as<To, char> || std::same_as<From, char>) {
        return std::nullopt;
    } else {
        return static_cast<To>(value);
    }
}

/// Empty when there is no such conversion.
std::any Converted(const std::any& value, const std::type_info& type) {
    if (value.type() == type) return value;
    if (const auto* big = std::any_cast<BigInteger>(&value); big && type == typeid(std::string)) {
        return NumericExtension::FormatNumber(*big);
    }
    const std::optional<Scalar> scalar = ToScalar(value);
    if (!scalar) return {};
    std::any converted;
    WithZeroOf(type, [&]<class To>(const To&) {
        const auto result = std::visit([](const auto& from) { return Convert<To>(from); }, *scalar);
        if (result) converted = *result;
    });
    return converted;
}

std::string Describe(const std::any& value) {
    std::any text;
    if (ReflectionUtil::TryConvertValue(value, typeid(std::string), text)) {
        return std::any_cast<std::string>(text);
    }
    return ShortTypeName(value.type());
}

}  // namespace

InvalidCastError::InvalidCastError(const std::any& value, const std::type_info& type)
    : std::runtime_error(fmt::format("Can't cast value '{}' to type '{}'", Describe(value),
                                     ShortTypeName(type))) {}

InvalidCastError::InvalidCastError(const std::type_info& from, const std::type_info& to)
    : std::runtime_error(fmt::format("Can't cast type '{}' to type '{}'", ShortTypeName(from),
                                     ShortTypeName(to))) {}

namespace ReflectionUtil {

bool TryConvertValue(const std::any& rawValue, const std::type_info& type,
                     std::any& convertedValue) {
    try {
        convertedValue = Converted(rawValue, type);
    } catch (const std::out_of_range&) {
        convertedValue.reset();
    }
    return convertedValue.has_value();
}

std::any ConvertValue(const std::type_info& type, const std::any& rawValue) {
    std::any converted;
    if (rawValue.has_value())
        return TryConvertValue(rawValue, type, converted) ? converted : rawValue;
    if (type != typeid(std::string)) WithZeroOf(type, [&](const auto& zero) { converted = zero; });
    return converted;
}

}  // namespace ReflectionUtil

}  // namespace Tarvo
