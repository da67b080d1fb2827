#pragma once

#include <string>
#include <string_view>

/// Conversions between UTF-8, which all text is held in, and the other encodings. None of them
/// fails: a broken sequence or a lone surrogate becomes U+FFFD.
namespace Tarvo::Unicode {

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
bool IsValidUtf8(std::string_view text);

bool IsWhiteSpace(char32_t character);

/// Changes the case one character at a time, by Unicode's rules and in no language's own way.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace Tarvo::Unicode
