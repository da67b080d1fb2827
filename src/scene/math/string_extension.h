#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

/// Reads the text codes of vectors, rotations and colours, remembering the last hundred of each
/// kind (main thread only). A part that is no number throws `FormatError`.
namespace Tarvo::StringExtension {

/// Empty and missing parts are 0. The codes "0" to "3" are a yaw of that many quarter turns.
Vec3 ToVector3(std::string_view str);
Vec2 ToVector2(std::string_view str);
Quat ToQuaternion(std::string_view str);

/// Empty and missing parts come from `defaultValue`; "0" to "3" are plain numbers here.
Vec3 ToVector3(std::string_view str, Vec3 defaultValue);
Vec2 ToVector2(std::string_view str, Vec2 defaultValue);

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic HTML colour name; any other text is
/// transparent black.
Color ToColor(std::string_view str);

std::vector<float> ToFloatArray(std::string_view str);

/// The integers between commas; a text without a comma is read digit by digit.
std::vector<int> ToIntArray(std::string_view str);

// Lengths count UTF-16 units, and their sign is ignored. A character is never cut in two.
std::string Left(std::string_view str, int length);
std::string Right(std::string_view str, int length);

/// The text without one leading `start`.
std::string EnsureNotStartWith(std::string_view str, std::string_view start);

/// The characters in reverse order.
std::string Reverse(std::string_view str);

}  // namespace Tarvo::StringExtension
