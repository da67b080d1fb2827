#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/culture.h"
#include "core/text/format_error.h"

namespace Tarvo {

/// Writes a number in a number format, which is either a letter with an optional precision or a
/// pattern of "0", "#", "," and "." with literal text around it ("000", "0.00", "#,##0").
///
///   G  general, also the empty format: 7 significant digits of a float, 15 of a double
///   R  round trip: as G where that reads back as the same value, else 9 or 17 digits
///   D  padded digits    X  hexadecimal    F  fixed point    N  fixed point with groups
///   E  scientific       P  percent
///
/// A dropped half rounds away from zero. Throws FormatError for a format that the kind of number
/// does not have.
std::string NumberText(int64_t value, std::string_view format = {},
                       const Culture& culture = Culture::Invariant());
std::string NumberText(uint64_t value, std::string_view format = {},
                       const Culture& culture = Culture::Invariant());
std::string NumberText(int value, std::string_view format = {},
                       const Culture& culture = Culture::Invariant());
std::string NumberText(float value, std::string_view format = {},
                       const Culture& culture = Culture::Invariant());
std::string NumberText(double value, std::string_view format = {},
                       const Culture& culture = Culture::Invariant());

/// NumberText for a whole number of any size, given as its decimal digits with an optional "-".
std::string WholeNumberText(std::string_view digits, std::string_view format,
                            const Culture& culture);

/// Reads an int, int64_t, uint64_t, float or double in the invariant form. Blanks around it and a
/// leading "+" are allowed; anything else, or a value outside the type's range, gives none.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// As TryParse, but throws FormatError.
template <class T>
T Parse(std::string_view text) {
    if (const std::optional<T> value = TryParse<T>(text)) return *value;
    throw FormatError("\"" + std::string(text) + "\" is not a number of the expected kind");
}

}  // namespace Tarvo
