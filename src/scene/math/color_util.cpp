/*
 * Blends, shades and converts colours whose channels are floats, normally from 0 to 1. Text enters
 * through ParseHtml, which hands whatever follows a "#" to ParseHexDigits and looks anything else
 * up in the table of names; ToHex goes the other way and drops the alpha. The functions keep no
 * state between calls, so their order is free.
 */
#include "scene/math/color_util.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/math/rounding.h"

namespace Tarvo {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Names must be in lower case, because ParseHtml lowers only the text it is given.
constexpr NamedColor NAMED_COLORS[] = {
    {"aqua", 0x00FFFF},   {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},
    {"grey", 0x808080},   {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000},
    {"navy", 0x000080},   {"olive", 0x808000},   {"orange", 0xFFA500},  {"purple", 0x800080},
    {"red", 0xFF0000},    {"silver", 0xC0C0C0},  {"teal", 0x008080},    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
};

float Saturate(float channel) {
    return std::clamp(channel, 0.0f, 1.0f);
}

/// One channel of an HSL colour, which runs between `low` and `high` round the hue circle.
float HueChannel(float low, float high, float turn) {
    if (turn < 1.0f / 6) return low + (high - low) * 6 * turn;
    if (turn < 0.5f) return high;
    if (turn < 2.0f / 3) return low + (high - low) * (2.0f / 3 - turn) * 6;
    return low;
}

// Brings each accepted form to eight digits: "F80" is doubled to "FF8800" and then gains an opaque
// alpha, "FF8800FF". Five digits stay five and are refused.
std::optional<Color> ParseHexDigits(std::string_view digits) {
    std::string full;
    for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
    if (full.size() == 6) full += "FF";
    std::uint32_t rgba = 0;
    const char* end = full.data() + full.size();
    // Parsing stops at the first character that is no hexadecimal digit, so stopping before the
    // end means bad input.
    if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) {
        return std::nullopt;
    }
    return Color::Hex(rgba >> 8).WithAlpha(static_cast<float>(rgba & 0xFF) / 255);
}

}  // namespace

Color ColorUtil::MixColor(Color c1, Color c2, float weight) {
    const Color mix = c1 * weight + c2 * (1 - weight);
    // A weight outside 0 to 1 extrapolates and can push channels out of range.
    return {Saturate(mix.r), Saturate(mix.g), Saturate(mix.b), Saturate(mix.a)};
}

Vec3 ColorUtil::RGBToHSL(Color color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    const float range = max - min;
    const float lightness = (max + min) / 2;
    // A grey leaves here because the hue below divides by the range.
    if (range == 0) return {0, 0, lightness};

    const float saturation = range / (lightness < 0.5f ? max + min : 2 - max - min);
    // The largest channel picks the part of the circle. With red largest and blue above green the
    // result is negative: (1, 0, 0.5) gives -30, which becomes 330.
    const float hue = color.r == max   ? 60 * (color.g - color.b) / range
                      : color.g == max ? 60 * ((color.b - color.r) / range + 2)
                                       : 60 * ((color.r - color.g) / range + 4);
    return {hue < 0 ? hue + 360 : hue, saturation, lightness};
}

Color ColorUtil::HSLToRGB(float h, float s, float l) {
    // A grey has no hue, so whatever stands in its place plays no part.
    if (s == 0) return {l, l, l, 1};
    const float high = l < 0.5f ? l * (1 + s) : l + s - l * s;
    const float low = 2 * l - high;
    const float turn = h / 360;
    // Red reads the curve a third of a turn ahead and blue two thirds. Hue 30 at full saturation
    // and lightness 0.5 gives turns 5/12, 1/12 and 3/4, hence (1, 0.5, 0).
    return {HueChannel(low, high, std::fmod(turn + 1.0f / 3, 1.0f)), HueChannel(low, high, turn),
            HueChannel(low, high, std::fmod(turn + 2.0f / 3, 1.0f)), 1};
}

std::optional<Color> ColorUtil::ParseHtml(std::string_view text) {
    if (text.starts_with('#')) return ParseHexDigits(text.substr(1));
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [name, rgb] : NAMED_COLORS) {
        if (std::ranges::equal(text, name, {}, lower)) return Color::Hex(rgb);
    }
    return std::nullopt;
}

Color ColorExtension::Darken(Color c, float rate) {
    // Subtracts a fixed amount instead of scaling, so 0.5 darkened by 0.2 is 0.3 and 0.1 becomes
    // 0.
    const auto darken = [rate](float channel) { return std::max(channel - rate, 0.0f); };
    return {darken(c.r), darken(c.g), darken(c.b), c.a};
}

Color ColorExtension::Lighten(Color c, float rate) {
    const auto lighten = [rate](float channel) { return std::min(channel + rate, 1.0f); };
    return {lighten(c.r), lighten(c.g), lighten(c.b), c.a};
}

std::string ColorExtension::ToHex(Color c) {
    // Clamping first keeps each value within two hexadecimal digits.
    const auto byte = [](float channel) { return RoundToInt(Saturate(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

}  // namespace Tarvo
