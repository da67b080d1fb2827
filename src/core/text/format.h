#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/text/format_error.h"

namespace Tarvo {

/// One argument of a composite format: a text, a bool ("True" or "False"), a character, a number,
/// an enumeration (its number) or anything that has a `ToString()`.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) : value_(Hold(value)) {}

    /// The text form. Only numbers heed `format`; see NumberText.
    std::string ToString(std::string_view format = {}) const;

private:
    using Value = std::variant<std::string, int, int64_t, uint64_t, float, double>;

    template <class T>
    static Value Hold(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return std::string(value ? "True" : "False");
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_enum_v<T>) {
            return Hold(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::unsigned_integral<T>) {
            return static_cast<uint64_t>(value);
        } else if constexpr (std::signed_integral<T>) {
            return static_cast<std::conditional_t<(sizeof(T) > sizeof(int)), int64_t, int>>(value);
        } else if constexpr (std::floating_point<T>) {
            return value;
        } else if constexpr (std::convertible_to<T, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return std::string(value.ToString());
        }
    }

    Value value_;
};

/// Format for arguments that are only known at run time.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// Fills the placeholders `{index[,width][:number format]}` of a composite format; doubled braces
/// stand for themselves and a negative width aligns left. Numbers are written in the invariant
/// culture. Throws FormatError for a malformed format or an index without an argument.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

/// What Format writes for `{0}`.
template <class T>
std::string ToText(const T& value) {
    return FormatArg(value).ToString();
}

}  // namespace Tarvo
