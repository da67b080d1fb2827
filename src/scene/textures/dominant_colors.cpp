/*
 * Finds a picture's main colours: it counts the opaque pixels by exact colour, merges similar
 * counts, sorts them by amount and picks from the top by thresholds. The hex variant formats the
 * same result as text. `ColorTest` decides similarity both for the merging and for `FloodFill`,
 * which clears a joined region and writes the picture back to the texture.
 */
#include "scene/textures/dominant_colors.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <unordered_map>

#include "scene/math/color_util.h"
#include "scene/textures/flood.h"

namespace Tarvo::DominantColors {
namespace {

/// The second colour needs more than this percentage of the first one's pixels.
constexpr float RUNNER_UP_PERCENTAGE = 5;

/// In the order of first appearance from the bottom left, which later decides ties.
std::vector<ColorAmount> CountOpaqueColors(const Image& image) {
    std::vector<ColorAmount> counts;
    // Maps a pixel's bits to its index in `counts`. The vector keeps the order of appearance,
    // which the map alone would lose.
    std::unordered_map<std::uint32_t, std::size_t> places;
    // Image rows run from the top, so the last one is the bottom row.
    for (int y = image.size.y - 1; y >= 0; --y) {
        for (int x = 0; x < image.size.x; ++x) {
            const Pixel pixel = image.At(x, y);
            if (pixel.a != 255) continue;
            const auto [place, isNew] =
                places.try_emplace(std::bit_cast<std::uint32_t>(pixel), counts.size());
            if (isNew) counts.push_back({pixel});
            ++counts[place->second].amount;
        }
    }
    return counts;
}

}  // namespace

const std::vector<Pixel>* GetColors32FromImage(const TexturePtr& texture, int maxColorAmount,
                                               float colorLimiterPercentage,
                                               int toleranceUniteColors,
                                               float minimiumColorPercentage) {
    if (!texture) throw std::invalid_argument("Texture null");
    if (maxColorAmount <= 0) throw std::invalid_argument("maxColorAmount must be higher than 0");
    static std::vector<Pixel> colorList;
    colorList.clear();
    auto counts = UniteSimilarColors(CountOpaqueColors(texture->Read()), toleranceUniteColors);
    if (counts.empty()) return nullptr;
    // Stable, so that colours with equal amounts stay in their order of appearance.
    std::ranges::stable_sort(counts, std::greater(), &ColorAmount::amount);

    double total = 0;
    for (const ColorAmount& count : counts) total += count.amount;
    // The parameter is a divisor: with 1000 pixels in total, 50 asks for at least 20 pixels, and a
    // larger value asks for fewer.
    const double minimum = minimiumColorPercentage == 0 ? 0 : total / minimiumColorPercentage;

    colorList.push_back(counts.front().color);
    double last = counts.front().amount;
    for (std::size_t i = 1; i < counts.size() && std::ssize(colorList) < maxColorAmount; ++i) {
        const double amount = counts[i].amount;
        const float limit = i == 1 ? RUNNER_UP_PERCENTAGE : colorLimiterPercentage;
        // Amounts of 1000, 60, 40 and 10 with a limiter of 50 and no minimum: 6000 exceeds 5 *
        // 1000, so the second is taken; 4000 exceeds 50 * 60, so the third is too; 1000 does not
        // exceed 50 * 40, so the last is passed over.
        if (amount < minimum || amount * 100 <= limit * last) continue;
        colorList.push_back(counts[i].color);
        last = amount;
    }
    return &colorList;
}

std::optional<std::vector<std::string>> GetHexColorsFromImage(const TexturePtr& texture,
                                                              int maxColorAmount,
                                                              float colorLimiterPercentage,
                                                              int toleranceUniteColors,
                                                              float minimiumColorPercentage) {
    const std::vector<Pixel>* colors =
        GetColors32FromImage(texture, maxColorAmount, colorLimiterPercentage, toleranceUniteColors,
                             minimiumColorPercentage);
    if (!colors) return std::nullopt;
    // These strings are the caller's own, so a later call that refills the shared list does not
    // change them.
    std::vector<std::string> texts;
    for (const Pixel color : *colors) texts.push_back(ColorToHex(color));
    return texts;
}

std::vector<ColorAmount> UniteSimilarColors(const std::vector<ColorAmount>& colorAmounts,
                                            int tolerance, bool replaceSimilarColors) {
    if (tolerance <= 0) return colorAmounts;
    std::vector<ColorAmount> united;
    for (const ColorAmount& entry : colorAmounts) {
        bool isUnited = false;
        // The loop goes on after a match, so one entry can count several times. If amounts of 10
        // and 10 are not similar to each other but a 5 is similar to both, the result is 15 and
        // 15.
        for (ColorAmount& kept : united) {
            if (!ColorTest(entry.color, kept.color, float(tolerance))) continue;
            if (replaceSimilarColors &&
                GetColorSaturation(kept.color) < GetColorSaturation(entry.color)) {
                // Later entries are compared with the new colour, so the order of the entries can
                // affect the result.
                kept.color = entry.color;
            }
            kept.amount += entry.amount;
            isUnited = true;
        }
        if (!isUnited) united.push_back(entry);
    }
    return united;
}

bool ColorTest(Pixel c1, Pixel c2, float tolerance) {
    const int difference = std::abs(c1.r - c2.r) + std::abs(c1.g - c2.g) + std::abs(c1.b - c2.b);
    // The percentage test multiplied out, to avoid a division. With tolerance 10 the right side is
    // 7650, so a summed difference of 76 passes and 77 does not. With tolerance 0 not even equal
    // colours pass.
    return float(difference * 100) < tolerance * (3 * 255);
}

double GetColorSaturation(Pixel color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    // Black has no maximum to divide by and counts as unsaturated. For (200, 100, 50) the result
    // is 1 - 50 / 200 = 0.75.
    return max == 0 ? 0 : 1 - double(min) / max;
}

std::string ColorToHex(Pixel color) {
    return ColorExtension::ToHex(color.color());
}

Texture& FloodFill(Texture& texture, Pixel compareColor, int x, int y, float tolerance) {
    // From just past the right edge, the leftward scan still starts in the last column.
    if (x < 0 || y < 0 || x > texture.size().x) return texture;
    Image image = texture.Read();
    const auto isSimilar = [&](Pixel pixel) { return ColorTest(pixel, compareColor, tolerance); };
    for (const int column : {x, x - 1}) {
        // Turns the row over: at height 10, y = 0 is row 9. A y above the picture gives a negative
        // row, which `Flood` ignores. If the first start has already cleared the left neighbour,
        // the second stops at once.
        Flood(image, {column, image.size.y - 1 - y}, Pixel{}, isSimilar);
    }
    texture.Write(image);
    return texture;
}

}  // namespace Tarvo::DominantColors
