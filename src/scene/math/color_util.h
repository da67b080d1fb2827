#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"

/// Makes and converts colours. An HSL triple holds the hue in degrees, then the saturation and the
/// lightness from 0 to 1.
namespace Tarvo::ColorUtil {

inline constexpr Color WHITE_ALPHA_ZERO{1, 1, 1, 0};

/// The channels run from 0 to 255, but the alpha from 0 to 1.
constexpr Color GetColor(float r, float g, float b, float a = 1) {
    return {r / 255, g / 255, b / 255, a};
}
constexpr Color GetColor(float grey, float a = 1) {
    return GetColor(grey, grey, grey, a);
}

/// `weight` is the share of `c1`.
Color MixColor(Color c1, Color c2, float weight);

Vec3 RGBToHSL(Color color);
Color HSLToRGB(float h, float s, float l);
inline Color HSLToRGB(Vec3 hsl) {
    return HSLToRGB(hsl.x, hsl.y, hsl.z);
}

/// Reads "#" and 3, 4, 6 or 8 hexadecimal digits, or a basic colour name in any case.
std::optional<Color> ParseHtml(std::string_view text);

}  // namespace Tarvo::ColorUtil

/// Variations of one colour.
namespace Tarvo::ColorExtension {

Color Darken(Color c, float rate = 0.2f);
Color Lighten(Color c, float rate = 0.2f);
constexpr Color WithA(Color c, float alpha) {
    return c.WithAlpha(alpha);
}

/// "#RRGGBB", without the alpha.
std::string ToHex(Color c);

}  // namespace Tarvo::ColorExtension
