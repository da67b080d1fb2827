/*
 * Moves text between UTF-8, UTF-16 and UTF-32 with the utf8 library, whose checked functions throw
 * on bad input. UTF-8 input therefore passes through Repaired before it is converted, and each
 * code point that goes out as UTF-8 passes through Append. The case changes go to UTF-32 and back,
 * one code point at a time.
 */
#include "core/text/unicode.h"

#include <iterator>
#include <locale>

#include <utf8.h>

namespace Tarvo::Unicode {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

// Surrogates and numbers above 0x10FFFF are no characters, and utf8::append would throw on them.
void Append(std::string& text, char32_t character) {
    const bool valid =
        character <= 0x10FFFF && !IsHighSurrogate(character) && !IsLowSurrogate(character);
    utf8::append(valid ? character : REPLACEMENT, std::back_inserter(text));
}

std::string Repaired(std::string_view text) {
    // The padding ends a sequence that is cut off at the end, which would otherwise throw.
    const std::string padded = std::string(text) + ' ';
    std::string repaired;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(repaired));
    // Takes the padding off again; being plain ASCII, it has come through as the last byte.
    repaired.pop_back();
    return repaired;
}

const std::ctype<wchar_t>& CaseRules() {
    // Built once, on the first call; the static keeps alive the facet that the returned reference
    // points to. The system must provide this locale, or the constructor throws.
    static const std::locale unicode("C.UTF-8");
    return std::use_facet<std::ctype<wchar_t>>(unicode);
}

// One character gives one character, so a change of case never alters how many there are.
template <class Convert>
std::string MapCharacters(std::string_view text, Convert convert) {
    std::string result;
    for (const char32_t character : ToUtf32(text)) {
        Append(result, static_cast<char32_t>(convert(static_cast<wchar_t>(character))));
    }
    return result;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = Repaired(text);
    std::u16string result;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::u32string ToUtf32(std::string_view text) {
    const std::string valid = Repaired(text);
    std::u32string result;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        // A high surrogate counts only with a low one right behind it; a lone one goes on to
        // Append. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, and ++i steps over the
        // second unit.
        if (IsHighSurrogate(character) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            character = 0x10000 + ((character - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        Append(result, character);
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) Append(result, character);
    return result;
}

bool IsValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view SINGLES = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (character >= U'\t' && character <= U'\r') ||
           (character >= 0x2000 && character <= 0x200A) || SINGLES.find(character) != SINGLES.npos;
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, [](wchar_t character) { return CaseRules().toupper(character); });
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, [](wchar_t character) { return CaseRules().tolower(character); });
}

}  // namespace Tarvo::Unicode
