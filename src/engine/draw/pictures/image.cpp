/*
 * Converts pictures between straight and premultiplied alpha, and halves them by averaging blocks
 * of two by two pixels. Both halving functions share one template, which converts each source
 * pixel just as it is averaged. The averages must be taken of premultiplied pixels, so straight
 * input goes through PremultipliedHalf.
 */
#include "engine/draw/pictures/image.h"

#include <algorithm>

namespace Tarvo {
namespace {

Pixel Premultiply(Pixel pixel) {
    if (pixel.a == 255) return pixel;
    if (pixel.a == 0) return {};
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is 100.
    const auto scale = [&](int channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Pixel Mean(Pixel p, Pixel q, Pixel r, Pixel s) {
    return {std::uint8_t((p.r + q.r + r.r + s.r + 2) / 4),
            std::uint8_t((p.g + q.g + r.g + s.g + 2) / 4),
            std::uint8_t((p.b + q.b + r.b + s.b + 2) / 4),
            std::uint8_t((p.a + q.a + r.a + s.a + 2) / 4)};
}

template <class Convert>
Image Halve(ImageView from, Convert convert) {
    // Odd sizes round up, so 5 x 3 becomes 3 x 2.
    Image half((from.size + 1) / 2);
    Pixel* out = half.pixels.data();
    for (int y = 0; y < from.size.y; y += 2) {
        const Pixel* upper = &from.pixels[std::size_t(y) * from.size.x];
        // The last row of an odd height is paired with itself, as is the last column below, so
        // edges do not fade.
        const Pixel* lower = y + 1 < from.size.y ? upper + from.size.x : upper;
        for (int x = 0; x < from.size.x; x += 2) {
            const int next = x + 1 < from.size.x ? x + 1 : x;
            *out++ = Mean(convert(upper[x]), convert(upper[next]), convert(lower[x]),
                          convert(lower[next]));
        }
    }
    return half;
}

}  // namespace

Color Grayed(Color color) {
    const float gray = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {gray, gray, gray, color.a};
}

Image Premultiplied(ImageView straight) {
    Image image(straight);
    for (Pixel& pixel : image.pixels) pixel = Premultiply(pixel);
    return image;
}

Image PremultipliedHalf(ImageView straight) {
    return Halve(straight, [](Pixel pixel) { return Premultiply(pixel); });
}

Image Half(ImageView premultiplied) {
    return Halve(premultiplied, [](Pixel pixel) { return pixel; });
}

Image Straightened(Image premultiplied) {
    for (Pixel& pixel : premultiplied.pixels) {
        // Alpha 0 would divide by zero, and at 255 both forms are equal.
        if (pixel.a == 0 || pixel.a == 255) continue;
        const auto restore = [&](int channel) {
            // Rounding loses a little: 100 at alpha 128 comes back as 199, though it may have been
            // 200. The cap stops a channel larger than its alpha from wrapping round.
            return std::uint8_t(std::min((channel * 255 + pixel.a / 2) / pixel.a, 255));
        };
        pixel = {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
    }
    return premultiplied;
}

}  // namespace Tarvo
