#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The everyday text operations that the standard library lacks.
namespace Tarvo::Strings {

/// The text without the ASCII white space around it.
std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included: "" gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// The text with every occurrence of `from` replaced. An empty `from` matches nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

constexpr char ToUpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace Tarvo::Strings
