#pragma once

#include <any>
#include <concepts>
#include <string>

#include "core/text/format.h"

namespace Tarvo {

/// A value of any comparable kind, or none. Values of different kinds are never equal: the int 1
/// is not the float 1.
class DataValue {
public:
    DataValue() = default;
    DataValue(const char* text) : DataValue(std::string(text)) {}

    template <class T>
    DataValue(const T& value) : value_(value), equals_(&Equals<T>), toText_(&TextOf<T>) {}

    bool IsNone() const { return !value_.has_value(); }

    /// Null when the value is none or of another kind.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&value_);
    }

    /// The empty value of `T` when the value is none or of another kind.
    template <class T>
    T Get() const {
        const T* value = As<T>();
        return value ? *value : T{};
    }

    const std::any& any() const { return value_; }

    /// What `Format` writes for the value; empty for none and for a kind without a text form.
    std::string ToString() const { return IsNone() ? std::string() : toText_(*this); }

    bool operator==(const DataValue& other) const {
        return IsNone() ? other.IsNone() : equals_(*this, other);
    }

private:
    template <class T>
    static bool Equals(const DataValue& self, const DataValue& other) {
        return other.As<T>() && *self.As<T>() == *other.As<T>();
    }

    template <class T>
    static std::string TextOf(const DataValue& self) {
        const T& value = *self.As<T>();
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                      std::same_as<T, std::string> || requires { value.ToString(); }) {
            return ToText(value);
        } else if constexpr (requires { value.get_str(); }) {
            return value.get_str();
        } else {
            return {};
        }
    }

    std::any value_;
    bool (*equals_)(const DataValue&, const DataValue&) = nullptr;
    std::string (*toText_)(const DataValue&) = nullptr;
};

}  // namespace Tarvo
