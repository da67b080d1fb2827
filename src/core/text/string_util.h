#pragma once

#include <initializer_list>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/format.h"

/// Builds texts out of the text forms of values. Each call builds its own result, so a value's
/// text form may itself use these functions.
namespace Tarvo::StringUtil {

using Tarvo::Format;

/// The empty text when there are no arguments, whatever the format says.
inline std::string Format(std::string_view format, const std::vector<FormatArg>& args) {
    return args.empty() ? std::string() : FormatList(format, args);
}

template <std::ranges::input_range Values = std::initializer_list<std::string_view>>
std::string Join(std::string_view separator, const Values& values) {
    std::string text;
    std::string_view pending;
    for (const auto& value : values) {
        text.append(pending).append(ToText(value));
        pending = separator;
    }
    return text;
}

template <class T>
std::string Concat(const std::vector<T>& values) {
    return Join("", values);
}

template <class First, class Second, class... Rest>
std::string Concat(const First& first, const Second& second, const Rest&... rest) {
    return ((ToText(first) + ToText(second)) + ... + ToText(rest));
}

/// Joins like a path, with "/"; empty values at the start are left out.
inline std::string Combine(const std::vector<std::string>& values) {
    std::string path;
    for (const std::string& value : values) path += path.empty() ? value : "/" + value;
    return path;
}

}  // namespace Tarvo::StringUtil
