/*
 * Turns short text codes into vectors, rotations, colours and lists, and cuts or reverses strings
 * by character. Vector codes pass through ParseComponents, whose cached result marks absent parts,
 * and ReadOver then fills those from zero or the caller's default. Rotations and colours are
 * cached as finished values; lists aren't cached.
 */
#include "scene/math/string_extension.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "core/collections/lru_cache.h"
#include "core/text/number_text.h"
#include "core/text/strings.h"
#include "core/text/unicode.h"
#include "scene/math/color_util.h"

namespace Tarvo::StringExtension {
namespace {

constexpr int CACHE_CAPACITY = 100;

/// What a code says about each component. Defaults are filled in later, so they are never cached.
template <glm::length_t N>
using Components = std::array<std::optional<float>, N>;

/// `parse(text)`, remembered in one cache for each parser.
template <auto parse>
auto Cached(std::string_view text) {
    // Each parser instantiates its own function and so its own cache. Parsing comes before Add, so
    // a text that throws is not stored and throws again next time.
    static LRUCache<std::string, decltype(parse(text))> lookup(CACHE_CAPACITY);
    const std::string key(text);
    return lookup.Has(key) ? lookup.Get(key) : lookup.Add(key, parse(text));
}

template <glm::length_t N>
Components<N> ParseComponents(std::string_view code) {
    Components<N> components;
    const std::vector<std::string> parts = Strings::Split(code, ",");
    // Surplus parts are ignored without being parsed: "1,,3,x" read as three components gives 1,
    // absent and 3.
    for (std::size_t i = 0; i < std::min(parts.size(), components.size()); ++i) {
        if (!parts[i].empty()) components[i] = Parse<float>(parts[i]);
    }
    return components;
}

template <glm::length_t N>
glm::vec<N, float> ReadOver(std::string_view code, glm::vec<N, float> vector) {
    // One cached entry serves callers with different defaults, because the defaults are applied to
    // the copy afterwards.
    const Components<N> components = Cached<ParseComponents<N>>(code);
    for (int i = 0; i < N; ++i) vector[i] = components[i].value_or(vector[i]);
    return vector;
}

template <glm::length_t N>
glm::vec<N, float> ReadVector(std::string_view code) {
    glm::vec<N, float> vector(0);
    // Only a single character from 0 to 3 is a turn code: "2" gives a y of 180, while "4" is read
    // as an x of 4.
    if (code.size() != 1 || code[0] < '0' || code[0] > '3') return ReadOver(code, vector);
    vector.y = 90.0f * static_cast<float>(code[0] - '0');
    return vector;
}

Quat ParseRotation(std::string_view code) {
    return RotationFromEuler(ReadVector<3>(code));
}

Color ParseColor(std::string_view text) {
    // Unreadable text also yields a value, so it is cached like any other colour.
    return ColorUtil::ParseHtml(text).value_or(Colors::CLEAR);
}

template <class Number>
std::vector<Number> ParseList(std::string_view text) {
    std::vector<Number> numbers;
    for (const std::string& part : Strings::Split(text, ","))
        numbers.push_back(Parse<Number>(part));
    return numbers;
}

bool SplitsCharacter(std::u16string_view units, std::size_t position) {
    // A low surrogate at the position means that a cut there would separate it from the high
    // surrogate before it.
    return position < units.size() && (units[position] & 0xFC00) == 0xDC00;
}

std::size_t UnitsToKeep(std::u16string_view units, int length) {
    // llabs works in a wider type, so even the smallest int has a magnitude. Lengths beyond the
    // text keep all of it.
    return std::min<std::size_t>(units.size(), std::llabs(length));
}

}  // namespace

Vec3 ToVector3(std::string_view str) {
    return ReadVector<3>(str);
}

Vec2 ToVector2(std::string_view str) {
    return ReadVector<2>(str);
}

Quat ToQuaternion(std::string_view str) {
    return Cached<ParseRotation>(str);
}

Vec3 ToVector3(std::string_view str, Vec3 defaultValue) {
    return ReadOver(str, defaultValue);
}

Vec2 ToVector2(std::string_view str, Vec2 defaultValue) {
    return ReadOver(str, defaultValue);
}

Color ToColor(std::string_view str) {
    return Cached<ParseColor>(str);
}

std::vector<float> ToFloatArray(std::string_view str) {
    return ParseList<float>(str);
}

std::vector<int> ToIntArray(std::string_view str) {
    // "305" gives 3, 0 and 5, but "305,12" gives 305 and 12. An empty text gives an empty list.
    if (str.find(',') != std::string_view::npos) return ParseList<int>(str);
    std::vector<int> digits;
    for (const char& digit : str) digits.push_back(Parse<int>({&digit, 1}));
    return digits;
}

std::string Left(std::string_view str, int length) {
    const std::u16string units = Unicode::ToUtf16(str);
    const std::size_t end = UnitsToKeep(units, length);
    // Drops the split character, so the result can be one unit shorter than asked. Right does the
    // same at its start.
    return Unicode::ToUtf8(units.substr(0, SplitsCharacter(units, end) ? end - 1 : end));
}

std::string Right(std::string_view str, int length) {
    const std::u16string units = Unicode::ToUtf16(str);
    const std::size_t start = units.size() - UnitsToKeep(units, length);
    return Unicode::ToUtf8(units.substr(SplitsCharacter(units, start) ? start + 1 : start));
}

std::string EnsureNotStartWith(std::string_view str, std::string_view start) {
    return std::string(str.starts_with(start) ? str.substr(start.size()) : str);
}

std::string Reverse(std::string_view str) {
    // UTF-32 holds a code point in each element, so reversing can't break up an encoded sequence.
    std::u32string characters = Unicode::ToUtf32(str);
    std::ranges::reverse(characters);
    return Unicode::ToUtf8(characters);
}

}  // namespace Tarvo::StringExtension
