#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/pictures/texture.h"

namespace Tarvo {

/// A colour and the number of pixels that have it.
struct ColorAmount {
    Pixel color;
    int amount = 0;

    friend bool operator==(const ColorAmount&, const ColorAmount&) = default;
};

/// The most frequent colours of a picture. A tolerance is the mean difference of red, green and
/// blue, in percent, below which two colours count as similar. Rows count from the bottom.
namespace DominantColors {

/// The most frequent opaque colours first; null when no pixel is opaque. After the second, a colour
/// needs more than `colorLimiterPercentage` of the pixels of the last one that was taken. After the
/// first, it needs all counted pixels divided by `minimiumColorPercentage`, unless that is 0.
/// Throws `std::invalid_argument` without a texture or with no room for a colour.
///
/// Every call fills the same list and returns it, so a later call empties and refills the list
/// that an earlier one returned: copy it to keep it.
const std::vector<Pixel>* GetColors32FromImage(const TexturePtr& texture, int maxColorAmount,
                                               float colorLimiterPercentage,
                                               int toleranceUniteColors,
                                               float minimiumColorPercentage);

std::optional<std::vector<std::string>> GetHexColorsFromImage(const TexturePtr& texture,
                                                              int maxColorAmount,
                                                              float colorLimiterPercentage,
                                                              int toleranceUniteColors,
                                                              float minimiumColorPercentage);

/// Adds each entry to every earlier one that is similar, and keeps it when there is none. With
/// `replaceSimilarColors` the more saturated colour stands for both. The counts given stay as
/// they are.
std::vector<ColorAmount> UniteSimilarColors(const std::vector<ColorAmount>& colorAmounts,
                                            int tolerance = 30, bool replaceSimilarColors = false);

/// Whether the two are similar; alpha plays no part.
bool ColorTest(Pixel c1, Pixel c2, float tolerance);

double GetColorSaturation(Pixel color);

/// "#RRGGBB".
std::string ColorToHex(Pixel color);

/// Clears the region of colours similar to `compareColor` that holds the pixel or its left
/// neighbour. A start outside the picture clears nothing.
Texture& FloodFill(Texture& texture, Pixel compareColor, int x, int y, float tolerance);

inline Texture& RemoveBorder(Texture& texture, Pixel compareColor, float tolerance) {
    return FloodFill(texture, compareColor, 0, 0, tolerance);
}

}  // namespace DominantColors
}  // namespace Tarvo
