/*
 * Paints the quads of a draw list into an image, in list order over the background. A quad is cut
 * to the wanted area and painted in one go if it is even, otherwise as two triangles. For each
 * shape, `Prepare` works out how texture position and colour change per pixel, `Crossing` finds
 * the covered stretch of a row, and `PaintRun` samples, tints and blends that stretch in pieces.
 * Slopes are anchored to the quad's bounds rather than to the area, so a pixel gets the same value
 * whichever area is drawn.
 */
#include "engine/raster/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/draw/pictures/texture.h"
#include "engine/raster/pixel_runs.h"

namespace Tarvo {
namespace {

using Run = std::array<Pixel, PixelRuns::MAX_LENGTH + PixelRuns::SLACK>;
using Corners = std::span<const DrawVertex>;

constexpr Pixel UNTINTED{255, 255, 255, 255};

/// A value that changes evenly across a triangle, given at the centre of an anchor pixel.
template <class T>
struct Slope {
    T start;
    T right;
    T down;

    T At(Vec2i offset) const { return start + right * float(offset.x) + down * float(offset.y); }
};

float Cross(Vec2 x, Vec2 y) {
    return x.x * y.y - x.y * y.x;
}

// Signed by the winding of the first three corners, and zero when they lie on one line. Any fourth
// corner is ignored.
float DoubleArea(Corners corners) {
    return Cross(corners[1].position - corners[0].position,
                 corners[2].position - corners[0].position);
}

// Solves for the change per pixel from the first three corners. With corners at (0,0), (4,0) and
// (0,2) and values 0, 8 and 0, the doubled area is 8, `alongFirst` is 1, and `right` becomes 1 * 2
// = 2, which is 8 spread over 4 pixels. The area must not be zero.
template <class Read>
auto SlopeOf(Corners corners, Vec2i anchor, Read read) {
    const Vec2 first = corners[1].position - corners[0].position;
    const Vec2 second = corners[2].position - corners[0].position;
    const auto base = read(corners[0]);
    const auto alongFirst = (read(corners[1]) - base) * (1 / DoubleArea(corners));
    const auto alongSecond = (read(corners[2]) - base) * (1 / DoubleArea(corners));
    const auto right = alongFirst * second.y - alongSecond * first.y;
    const auto down = alongSecond * first.x - alongFirst * second.x;
    // From the first corner to the centre of the anchor pixel, so that `start` is the value at
    // that centre.
    const Vec2 offset = Vec2(anchor) + 0.5f - corners[0].position;
    return Slope<std::decay_t<decltype(base)>>{base + right * offset.x + down * offset.y, right,
                                               down};
}

bool HasOneColor(Corners corners) {
    return std::ranges::all_of(
        corners, [&](const DrawVertex& corner) { return corner.color == corners[0].color; });
}

/// Whether the quad is a parallelogram over which both its triangles run alike.
bool IsEven(Corners corners) {
    // In a parallelogram the two diagonals share a midpoint, so the sums of opposite corners
    // cancel out and the length is near zero.
    const auto twist = [&](Vec2 DrawVertex::*member) {
        return glm::length(corners[0].*member + corners[2].*member - corners[1].*member -
                           corners[3].*member);
    };
    return HasOneColor(corners) && twist(&DrawVertex::position) < 0.05f &&
           twist(&DrawVertex::uv) < 1e-5f;
}

/// Where the line at height `y` enters and leaves a convex shape.
std::pair<float, float> Crossing(Corners corners, float y) {
    // With no edge at this height the result stays inverted, left above right, and the caller
    // skips the row.
    float left = std::numeric_limits<float>::max();
    float right = -left;
    const DrawVertex* previous = &corners.back();
    for (const DrawVertex& corner : corners) {
        // An edge is always followed downwards, so that two shapes that share it agree on it.
        const bool falls = previous->position.y < corner.position.y;
        const Vec2 top = falls ? previous->position : corner.position;
        const Vec2 bottom = falls ? corner.position : previous->position;
        previous = &corner;
        // The top end counts and the bottom end does not, so a corner between two falling edges is
        // met once. Horizontal edges never get past this, which keeps the division below from
        // dividing by zero.
        if (y < top.y || y >= bottom.y) continue;
        const float x = top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {left, right};
}

// Turns texels into whole steps, 1.5 texels into 98304. The limit of 2^24 texels gives at most
// 2^40 steps, which leaves room in 64 bits for multiplying by a pixel offset. Infinities and NaN
// become 0, as converting them to an integer is undefined.
std::int64_t ToSteps(float texels) {
    constexpr float LIMIT = 1 << 24;
    return std::isfinite(texels)
               ? std::int64_t(std::clamp(texels, -LIMIT, LIMIT) * PixelRuns::TEXEL)
               : 0;
}

/// Draws quads into a picture, one run of pixels at a time.
class Painter {
public:
    explicit Painter(Image& target) : target_(target) {}

    void Paint(const ScreenQuad& quad, const PixelRect& area) {
        const auto& corners = quad.corners;
        if (IsEven(corners)) return PaintConvex(quad, corners, area);
        // Both triangles contain the diagonal from corner 0 to corner 2. A run starts at
        // `FirstPixel` of its left crossing and stops before that of its right one, so the two
        // meet there without blending a pixel twice.
        PaintConvex(quad, std::array{corners[0], corners[1], corners[2]}, area);
        PaintConvex(quad, std::array{corners[0], corners[2], corners[3]}, area);
    }

private:
    void PaintConvex(const ScreenQuad& quad, Corners corners, const PixelRect& area) {
        // `SlopeOf` divides by this area.
        if (DoubleArea(corners) == 0) return;
        Prepare(quad, corners, area.width());
        for (int y = area.top; y < area.bottom; ++y) {
            const auto [left, right] = Crossing(corners, float(y) + 0.5f);
            if (left >= right) continue;
            const int end = std::min(FirstPixel(right), area.right);
            // The scratch buffers hold one run of `MAX_LENGTH`. A stretch from 10 to 600 is
            // painted from 10, 266 and 522, the last run being 78 pixels long.
            for (int x = std::max(FirstPixel(left), area.left); x < end;
                 x += PixelRuns::MAX_LENGTH) {
                PaintRun({x, y}, std::min(end - x, PixelRuns::MAX_LENGTH));
            }
        }
    }

    void Prepare(const ScreenQuad& quad, Corners corners, int width) {
        anchor_ = {quad.bounds.left, quad.bounds.top};
        texture_ = quad.texture ? &quad.texture->Level(quad.textureLevel) : nullptr;
        if (texture_) {
            const Vec2 size = Vec2(quad.texture->size()) / float(1 << quad.textureLevel);
            // The centre of the first texel lies half a texel in, and the sampler counts from
            // centre to centre, hence the 0.5 taken off.
            texels_ = SlopeOf(corners, anchor_,
                              [&](const DrawVertex& corner) { return corner.uv * size - 0.5f; });
        }
        shaded_ = !HasOneColor(corners);
        tinted_ = shaded_ || corners[0].color != UNTINTED;
        if (shaded_) {
            shades_ = SlopeOf(corners, anchor_,
                              [](const DrawVertex& corner) { return corner.color.color(); });
        } else {
            // One colour is written once per shape and serves all its runs, none of which is
            // longer than this.
            std::fill_n(colors_.begin(), std::min(width, PixelRuns::MAX_LENGTH), corners[0].color);
        }
    }

    void PaintRun(Vec2i start, int count) {
        const Vec2i offset = start - anchor_;
        for (int i = 0; shaded_ && i < count; ++i) {
            colors_[i] = Pixel::From(shades_.At({offset.x + i, offset.y}));
        }
        if (texture_) {
            PixelRuns::Sample(*texture_, WalkFrom(offset), samples_.data(), count);
            if (tinted_) PixelRuns::Multiply(samples_.data(), colors_.data(), count);
        }
        // Both buffers are lvalues of one type, so the choice between them copies nothing.
        PixelRuns::Blend((texture_ ? samples_ : colors_).data(), &target_.At(start.x, start.y),
                         count);
    }

    /// Steps along the row in whole numbers, so that it does not matter where a run begins. Half a
    /// weight is added because the sampler rounds its weights down.
    PixelRuns::Walk WalkFrom(Vec2i offset) const {
        // Taken at column 0 of the row and moved along in whole steps below. A run that begins 256
        // pixels on therefore starts exactly where 256 steps of `du` would have led.
        const Vec2 row = texels_.At({0, offset.y}) + 0.5f / 256;
        const std::int64_t du = ToSteps(texels_.right.x);
        const std::int64_t dv = ToSteps(texels_.right.y);
        return {ToSteps(row.x) + du * offset.x, ToSteps(row.y) + dv * offset.x, du, dv};
    }

    Image& target_;
    Vec2i anchor_;
    const Image* texture_ = nullptr;
    Slope<Vec2> texels_;
    Slope<Color> shades_;
    bool shaded_ = false;
    bool tinted_ = false;
    Run samples_;
    Run colors_;
};

}  // namespace

// Nothing here cuts `area` to the target, so it must lie inside it. Pixels outside `area` keep
// their contents.
void Rasterize(const DrawList& list, const PixelRect& area, Image& target) {
    if (area.empty()) return;
    for (int y = area.top; y < area.bottom; ++y) {
        std::fill_n(&target.At(area.left, y), area.width(), list.background);
    }
    Painter painter(target);
    for (const ScreenQuad& quad : list.quads) {
        const PixelRect part = quad.bounds.Intersection(area);
        if (!part.empty()) painter.Paint(quad, part);
    }
}

Image Rasterize(const DrawList& list) {
    Image picture(list.size);
    Rasterize(list, {0, 0, list.size.x, list.size.y}, picture);
    // Comes last because blending needs premultiplied pixels.
    return Straightened(std::move(picture));
}

}  // namespace Tarvo
