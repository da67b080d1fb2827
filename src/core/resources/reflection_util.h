#pragma once

#include <any>
#include <stdexcept>
#include <typeinfo>

namespace Tarvo {

/// A loosely typed value was asked for as a type that it cannot become.
class InvalidCastError : public std::runtime_error {
public:
    InvalidCastError(const std::any& value, const std::type_info& type);
    InvalidCastError(const std::type_info& from, const std::type_info& to);
};

/// Conversions of loosely typed values, for data binding. An empty `std::any` is a missing value.
namespace ReflectionUtil {

/// Converts between numbers of every width, bools, characters and `std::string`, in the current
/// culture; whole numbers are rounded, halves to even. A big integer becomes its short text form.
/// On failure `convertedValue` is emptied.
bool TryConvertValue(const std::any& rawValue, const std::type_info& type,
                     std::any& convertedValue);

/// The converted value, or `rawValue` itself when it cannot be converted. A missing value becomes
/// the zero of a number, bool or character type, and stays missing for any other.
std::any ConvertValue(const std::type_info& type, const std::any& rawValue);

/// A missing value gives `T{}`. Throws `InvalidCastError` when the value cannot become a `T`.
template <class T>
T GetValue(const std::any& rawValue) {
    if (!rawValue.has_value()) return T{};
    const std::any converted = ConvertValue(typeid(T), rawValue);
    if (const T* value = std::any_cast<T>(&converted)) return *value;
    throw InvalidCastError(rawValue, typeid(T));
}

}  // namespace ReflectionUtil

}  // namespace Tarvo
