#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Tarvo {

/// What a button means, which decides its color. Ribbons come in the first five.
enum class Tone {
    /// Green: the way on.
    Primary,
    /// Orange: costs coins.
    Coin,
    /// Red: gives something up.
    Warning,
    /// Blue: leads somewhere else.
    Info,
    /// Purple: plays a video.
    Video,
    /// Yellow.
    Gold,
    /// Cream: declines, or matters little.
    Plain,
};

/// The name of the sprite that shows `shape`, such as "button", in the tone's color.
inline std::string TonedSprite(std::string_view shape, Tone tone) {
    constexpr std::array COLORS{"green", "orange", "red", "blue", "purple", "yellow", "cream"};
    return std::string(shape) + '_' + COLORS.at(static_cast<std::size_t>(tone));
}

}  // namespace Tarvo
