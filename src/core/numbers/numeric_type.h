#pragma once

#include <any>
#include <compare>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <variant>

#include "core/numbers/decimal128.h"
#include "core/text/format.h"

namespace Tarvo {

/// A number was expected and something else was given.
class NumericTypeExpectedException : public std::runtime_error {
public:
    explicit NumericTypeExpectedException(const std::string& message = {})
        : std::runtime_error(message) {}
};

/// A value of any of the numeric kinds.
using Numeric = std::variant<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
                             uint64_t, float, double, Decimal128>;

namespace ObjectExtension {

bool IsNumbericType(const std::type_info& type);
bool IsNumbericType(const std::any& value);

}  // namespace ObjectExtension

/// Holds one number. `NumericType<T>` fixes the kind when compiling; `NumericType<>` takes it from
/// the value at run time. Values that are neither less nor greater count as equal.
template <class T = std::any>
class NumericType {
    static_assert(std::is_same_v<T, Decimal128> ||
                      (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> &&
                       !std::is_same_v<T, char>),
                  "The type inputted into the NumericType generic must be a numeric type.");

public:
    explicit NumericType(T value) : value_(value) {}

    T GetValue() const { return value_; }
    std::any GetValueAsObject() const { return value_; }
    void SetValue(T value) { value_ = value; }

    size_t GetHashCode() const { return std::hash<T>()(value_); }
    std::string ToString() const { return ToText(value_); }

    std::weak_ordering operator<=>(const NumericType& other) const {
        if (value_ < other.value_) return std::weak_ordering::less;
        return value_ > other.value_ ? std::weak_ordering::greater : std::weak_ordering::equivalent;
    }
    bool operator==(const NumericType& other) const { return std::is_eq(*this <=> other); }

private:
    T value_;
};

template <>
class NumericType<std::any> {
public:
    /// Throws NumericTypeExpectedException for a value that is no number.
    explicit NumericType(const std::any& value);

    std::any GetValue() const;
    /// Throws std::bad_any_cast for a value of another kind than the first.
    void SetValue(const std::any& value);

    size_t GetHashCode() const { return std::hash<Numeric>()(value_); }
    std::string ToString() const;

    /// Throws std::bad_any_cast when the two hold different kinds.
    std::weak_ordering operator<=>(const NumericType& other) const;
    bool operator==(const NumericType& other) const { return std::is_eq(*this <=> other); }

private:
    Numeric value_;
};

}  // namespace Tarvo
