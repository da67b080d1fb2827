#include "core/text/format.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "core/text/number_text.h"
#include "core/text/unicode.h"

namespace Tarvo {
namespace {

constexpr int MAX_WIDTH = 1'000'000;

/// Cuts what follows the first `mark` off `text` and returns it.
std::optional<std::string_view> CutAfter(std::string_view& text, char mark) {
    const size_t at = text.find(mark);
    if (at == text.npos) return std::nullopt;
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

std::string Aligned(std::string text, int width) {
    if (width < -MAX_WIDTH || width > MAX_WIDTH) throw FormatError("A placeholder is too wide");
    const int missing = std::abs(width) - static_cast<int>(Unicode::ToUtf32(text).size());
    if (missing > 0) text.insert(width > 0 ? 0 : text.size(), missing, ' ');
    return text;
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArg> args) {
    const auto numberFormat = CutAfter(placeholder, ':');
    const auto width = CutAfter(placeholder, ',');
    const int index = Parse<int>(placeholder);
    if (index < 0 || index >= std::ssize(args)) {
        throw FormatError(fmt::format("The format has no argument for {{{}}}", index));
    }
    std::string text = args[index].ToString(numberFormat.value_or(""));
    return width ? Aligned(std::move(text), Parse<int>(*width)) : text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else {
                return NumberText(value, format);
            }
        },
        value_);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string result;
    size_t done = 0;
    for (size_t brace; (brace = format.find_first_of("{}", done)) != format.npos;) {
        result += format.substr(done, brace - done);
        if (brace + 1 < format.size() && format[brace + 1] == format[brace]) {
            result += format[brace];
            done = brace + 2;
            continue;
        }
        const size_t close = format.find('}', brace);
        if (close == brace || close == format.npos) {
            throw FormatError(fmt::format("The format \"{}\" has an unpaired brace", format));
        }
        result += FillPlaceholder(format.substr(brace + 1, close - brace - 1), args);
        done = close + 1;
    }
    return result.append(format.substr(done));
}

}  // namespace Tarvo
