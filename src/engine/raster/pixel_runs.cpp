/*
 * Samples, multiplies and blends rows of premultiplied pixels, four at a time. A vector of four is
 * split into red and blue and into green and alpha, so that each 8-bit channel has 16 bits to be
 * multiplied in, and `Join` packs them again. Positions in a texture have 16 fractional bits.
 * `Sample` and `Multiply` work in whole fours and may touch up to three pixels past `count`, for
 * which their buffers need room; `Blend` stops exactly at `count`.
 */
#include "engine/raster/pixel_runs.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Tarvo::PixelRuns {
namespace {

static_assert(std::endian::native == std::endian::little, "Alpha is taken from a word's top byte.");

// Four pixels, and two of each one's channels widened so that they can be multiplied. The compiler
// maps these types to the vector instructions of any processor.
using Four = std::uint32_t __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

/// The most texels that a run may pass for its two rows to be mixed beforehand.
constexpr int MAX_ROW = MAX_LENGTH * 2;

Four Load(const Pixel* from) {
    Four four;
    std::memcpy(&four, from, sizeof four);
    return four;
}

void Store(void* to, Four four) {
    std::memcpy(to, &four, sizeof four);
}

std::uint32_t Word(const Pixel* pixel) {
    std::uint32_t word;
    std::memcpy(&word, pixel, sizeof word);
    return word;
}

Channels RedBlue(Four four) {
    return Channels(four) & 0xFF;
}
Channels GreenAlpha(Four four) {
    return Channels(four) >> 8;
}
Four Join(Channels redBlue, Channels greenAlpha) {
    return Four(redBlue | greenAlpha << 8);
}

/// Gives both of a pixel's channels that pixel's number.
Channels Spread(Four numbers) {
    return Channels(numbers | numbers << 16);
}

/// The product of channels for which 255 means one.
Channels Times(Channels x, Channels y) {
    // Divides by 255 with rounding, without leaving 16 bits: 255 * 255 + 128 is 65153, adding its
    // upper byte 254 gives 65407, and the shift gives 255.
    const Channels product = x * y + 128;
    return (product + (product >> 8)) >> 8;
}

Channels Capped(Channels sum) {
    // A sum of 300 has bit 8 set, which turns into a mask of ones and leaves 255; a sum of 200 is
    // unchanged.
    return (sum | -(sum >> 8)) & 0xFF;
}

/// `weight` runs from 0 to 256.
inline Four Mix(Four from, Four to, Channels weight) {
    // The weights add up to 256, so the largest sum, 255 * 256 + 128 = 65408, still fits in 16
    // bits.
    const Channels rest = 256 - weight;
    return Join((RedBlue(from) * rest + RedBlue(to) * weight + 128) >> 8,
                (GreenAlpha(from) * rest + GreenAlpha(to) * weight + 128) >> 8);
}

/// The weights of the farther texels at four positions.
Channels Fractions(Four positions) {
    return Spread(positions >> 8 & 0xFF);
}

Four Positions(std::int64_t start, std::int64_t step) {
    return std::uint32_t(start) + Four{0, 1, 2, 3} * std::uint32_t(step);
}

inline Four Over(Four source, Four destination) {
    const Channels rest = Spread(255 - (source >> 24));
    return Join(Capped(RedBlue(source) + Times(RedBlue(destination), rest)),
                Capped(GreenAlpha(source) + Times(GreenAlpha(destination), rest)));
}

int TexelAt(std::int64_t position, int length) {
    // Positions outside the texture take the texel at its edge. The shift rounds down, so those
    // just below 0 give -1 before the clamp.
    return int(std::clamp<std::int64_t>(position >> 16, 0, length - 1));
}

void SampleAnyWay(const Image& texture, Walk walk, Pixel* out, int count) {
    const auto [width, height] = std::pair(texture.size.x, texture.size.y);
    for (int done = 0; done < count; done += 4) {
        // The weights must be taken before the loop below moves `walk` on by four pixels.
        const Channels across = Fractions(Positions(walk.u, walk.du));
        const Channels down = Fractions(Positions(walk.v, walk.dv));
        Four upperLeft{}, upperRight{}, lowerLeft{}, lowerRight{};
#pragma GCC unroll 4
        for (int i = 0; i < 4; ++i, walk.u += walk.du, walk.v += walk.dv) {
            const Pixel* upper = &texture.At(0, TexelAt(walk.v, height));
            const Pixel* lower = &texture.At(0, TexelAt(walk.v + TEXEL, height));
            const int left = TexelAt(walk.u, width);
            const int right = TexelAt(walk.u + TEXEL, width);
            upperLeft[i] = Word(upper + left);
            upperRight[i] = Word(upper + right);
            lowerLeft[i] = Word(lower + left);
            lowerRight[i] = Word(lower + right);
        }
        Store(out + done,
              Mix(Mix(upperLeft, lowerLeft, down), Mix(upperRight, lowerRight, down), across));
    }
}

/// Gives what `SampleAnyWay` would, for a level walk over the `length` texels from `first` on.
void SampleAlongRow(const Image& texture, const Walk& walk, int first, int length, Pixel* out,
                    int count) {
    const Pixel* upper = &texture.At(first, TexelAt(walk.v, texture.size.y));
    const Pixel* lower = &texture.At(first, TexelAt(walk.v + TEXEL, texture.size.y));
    const Channels down = Fractions(Positions(walk.v, 0));
    std::uint32_t row[MAX_ROW + SLACK];
    // Both rows are mixed once for the whole run, first down and then across as in `SampleAnyWay`,
    // so the rounding agrees.
    for (int i = 0; i < length; i += 4) Store(row + i, Mix(Load(upper + i), Load(lower + i), down));

    // Counting from `first` makes the upper 16 bits an index into `row`.
    Four at = Positions(walk.u - std::int64_t(first) * TEXEL, walk.du);
    for (int done = 0; done < count; done += 4, at += std::uint32_t(walk.du * 4)) {
        const Four x = at >> 16;
        const Four left{row[x[0]], row[x[1]], row[x[2]], row[x[3]]};
        const Four right{row[x[0] + 1], row[x[1] + 1], row[x[2] + 1], row[x[3] + 1]};
        Store(out + done, Mix(left, right, Fractions(at)));
    }
}

}  // namespace

void Sample(const Image& texture, const Walk& walk, Pixel* out, int count) {
    // Rounds the last index up to a whole four: for a `count` of 5 it is 7.
    const std::int64_t end = walk.u + walk.du * ((count - 1) | 3);
    const std::int64_t first = std::min(walk.u, end) >> 16;
    // The 2 covers the last texel itself and its right neighbour. From 2.5 in steps of 0.5, four
    // pixels end at 4.0, so texels 2 to 5 are needed, a length of 4.
    const std::int64_t length = (std::max(walk.u, end) >> 16) + 2 - first;
    // The row version reads across without clamping, so the run and the slack of its last load
    // must lie inside the texture.
    if (walk.dv == 0 && first >= 0 && first + length + SLACK <= texture.size.x &&
        length <= MAX_ROW) {
        SampleAlongRow(texture, walk, int(first), int(length), out, count);
    } else {
        SampleAnyWay(texture, walk, out, count);
    }
}

void Multiply(Pixel* pixels, const Pixel* factors, int count) {
    for (int i = 0; i < count; i += 4) {
        const Four x = Load(pixels + i);
        const Four y = Load(factors + i);
        Store(pixels + i, Join(Times(RedBlue(x), RedBlue(y)), Times(GreenAlpha(x), GreenAlpha(y))));
    }
}

void Blend(const Pixel* source, Pixel* destination, int count) {
    constexpr std::uint64_t OPAQUE = 0xFF000000FF000000u;
    int done = 0;
    for (; done + 4 <= count; done += 4) {
        const Four four = Load(source + done);
        const auto halves = Halves(four);
        // Four opaque pixels replace the destination and four zero ones leave it alone; other
        // groups are mixed.
        if ((halves[0] & halves[1] & OPAQUE) == OPAQUE) {
            Store(destination + done, four);
        } else if (halves[0] | halves[1]) {
            Store(destination + done, Over(four, Load(destination + done)));
        }
    }
    // The rest go one by one, so the pixels after `count` stay as they are.
    for (; done < count; ++done) {
        destination[done] = std::bit_cast<Pixel>(
            Over(Four{Word(source + done)}, Four{Word(destination + done)})[0]);
    }
}

}  // namespace Tarvo::PixelRuns
