/*
 * Draws lines, rectangles, circles and flood fills into an image held in memory. Shapes break down
 * into runs or sloped lines, and these into single pixels, where the bounds check and the choice
 * of row origin are made. Until then the shapes work in the caller's coordinates and pass
 * `transformToLeftTopY` on. Loops that stop at the picture's edges save work but do not replace
 * that check.
 */
#include "scene/textures/texture_drawing_extension.h"

#include <algorithm>
#include <cstdint>

#include "scene/textures/flood.h"

namespace Tarvo::TextureDrawingExtension {
namespace {

/// Null outside the picture.
Pixel* Find(Image& image, int x, int y, bool isFromTop) {
    if (x < 0 || y < 0 || x >= image.size.x || y >= image.size.y) return nullptr;
    // Rows are stored from the top, so in a picture 10 rows high a y of 0 from the bottom is
    // stored row 9.
    return &image.At(x, isFromTop ? y : image.size.y - 1 - y);
}

}  // namespace

void DrawPixel(Image& image, int x, int y, Color color, bool transformToLeftTopY) {
    if (Pixel* pixel = Find(image, x, y, transformToLeftTopY)) *pixel = Pixel::From(color);
}

void DrawPixel(Image& image, int x, int y, int width, int height, Color color,
               bool transformToLeftTopY) {
    if (x >= width || y < 0 || y >= height) return;
    // Goes by rows from the bottom, where the smaller area sits: with a `height` of 10, y 0 from
    // the top becomes row 9 from the bottom.
    DrawPixel(image, x, transformToLeftTopY ? height - 1 - y : y, color, false);
}

void DrawLine(Image& image, int x0, int y0, int x1, int y1, Color color, bool transformToLeftTopY) {
    // A single point counts as straight and gets its pixel; `Line` draws nothing between equal
    // ends.
    const auto draw = x0 == x1 || y0 == y1 ? StraightLine : Line;
    draw(image, x0, y0, x1, y1, color, transformToLeftTopY);
}

void DrawLine(Image& image, Vec2 start, Vec2 end, Color color, bool transformToLeftTopY) {
    DrawLine(image, int(start.x), int(start.y), int(end.x), int(end.y), color, transformToLeftTopY);
}

void DrawLine(Image& image, Vec3 start, Vec3 end, Color color, bool transformToLeftTopY) {
    DrawLine(image, Vec2(start), Vec2(end), color, transformToLeftTopY);
}

void StraightLine(Image& image, int x0, int y0, int x1, int y1, Color color,
                  bool transformToLeftTopY) {
    // Steps are 0 or 1 and start from the smaller coordinates, so the order of the ends does not
    // matter.
    const Vec2i step(x0 != x1, y0 != y1);
    const std::int64_t length =
        std::max(std::abs(std::int64_t(x1) - x0), std::abs(std::int64_t(y1) - y0));
    Vec2i at(std::min(x0, x1), std::min(y0, y1));
    for (std::int64_t i = 0; i <= length && at.x < image.size.x && at.y < image.size.y; ++i) {
        DrawPixel(image, at.x, at.y, color, transformToLeftTopY);
        at += step;
    }
}

void Line(Image& image, int x0, int y0, int x1, int y1, Color color, bool transformToLeftTopY) {
    const auto span = [](std::int64_t from, std::int64_t to) { return std::abs(to - from); };
    // A steep line has its axes swapped so that the loop runs along the longer one and leaves no
    // gaps; the drawing call swaps them back.
    const bool isSteep = span(y0, y1) > span(x0, x1);
    if (isSteep) {
        Swap(x0, y0);
        Swap(x1, y1);
    }
    if (x0 > x1) {
        Swap(x0, x1);
        Swap(y0, y1);
    }
    const int end = std::min(x1, isSteep ? image.size.y : image.size.x);
    // From (0, 0) to (4, 2) the error starts at 2 and loses 2 per column; below 0, y moves one row
    // and 4 is added back. That paints (0, 0), (1, 0), (2, 1) and (3, 1).
    std::int64_t error = span(x0, x1) / 2;
    for (int x = x0, y = y0; x < end; ++x) {
        DrawPixel(image, isSteep ? y : x, isSteep ? x : y, color, transformToLeftTopY);
        error -= span(y0, y1);
        if (error >= 0) continue;
        y += y1 > y0 ? 1 : -1;
        error += span(x0, x1);
    }
}

void DrawRectangle(Image& image, int x, int y, int w, int h, Color color,
                   bool transformToLeftTopY) {
    DrawRectangle(image, Rect{float(x), float(y), float(w), float(h)}, color, transformToLeftTopY);
}

void DrawRectangle(Image& image, const Rect& rect, Color color, bool transformToLeftTopY) {
    // Cut before the size is added, so that the position's fraction cannot widen the outline: x
    // 0.6 with width 2.6 spans columns 0 to 2, not 0 to 3.
    const Vec2 min = glm::trunc(rect.min());
    const Vec2 max = min + rect.size();
    for (const Vec2& corner : {Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
        DrawLine(image, min, corner, color, transformToLeftTopY);
        DrawLine(image, corner, max, color, transformToLeftTopY);
    }
}

void DrawFilledRectangle(Image& image, int x, int y, int w, int h, Color color,
                         bool transformToLeftTopY) {
    // The far edges are exclusive, and 64 bits keep the sum from overflowing: x 2 with w 3 fills
    // columns 2 to 4.
    const auto right = std::min<std::int64_t>(std::int64_t(x) + w, image.size.x);
    const auto end = std::min<std::int64_t>(std::int64_t(y) + h, image.size.y);
    for (int row = std::max(y, 0); row < end; ++row) {
        for (int column = std::max(x, 0); column < right; ++column) {
            DrawPixel(image, column, row, color, transformToLeftTopY);
        }
    }
}

void DrawFilledRectangle(Image& image, const Rect& rect, Color color, bool transformToLeftTopY) {
    DrawFilledRectangle(image, int(rect.x), int(rect.y), int(rect.width), int(rect.height), color,
                        transformToLeftTopY);
}

void Circle(Image& image, int x, int y, int radius, Color color, bool filled,
            bool transformToLeftTopY) {
    const auto drawStep = filled ? ScanLineCircle : PlotCircle;
    // The loop walks an eighth of the circle, from its side to the diagonal, and the sign of the
    // decision tells whether px shrinks. Radius 3 gives the offsets (3, 0), (3, 1) and (2, 2),
    // radius 0 the centre alone, and a negative radius nothing.
    int decision = 1 - radius;
    for (int px = radius, py = 0; py <= px; ++py) {
        drawStep(image, x, px, y, py, color, transformToLeftTopY);
        if (decision < 0) {
            decision += 2 * py + 3;
        } else {
            decision += 2 * (py - px) + 6;
            --px;
        }
    }
}

void PlotCircle(Image& image, int cx, int x, int cy, int y, Color color, bool transformToLeftTopY) {
    for (const int across : {-1, 1}) {
        for (const int up : {-1, 1}) {
            DrawPixel(image, cx + across * x, cy + up * y, color, transformToLeftTopY);
            DrawPixel(image, cx + across * y, cy + up * x, color, transformToLeftTopY);
        }
    }
}

void ScanLineCircle(Image& image, int cx, int x, int cy, int y, Color color,
                    bool transformToLeftTopY) {
    // For the offset (3, 1) the rows 1 away from the centre are 7 pixels wide, and those 3 away
    // are 3 wide.
    for (const int up : {-1, 1}) {
        StraightLine(image, cx - x, cy + up * y, cx + x, cy + up * y, color, transformToLeftTopY);
        StraightLine(image, cx - y, cy + up * x, cx + y, cy + up * x, color, transformToLeftTopY);
    }
}

void FloodFill(Image& image, int startX, int startY, Color newColor, bool transformToLeftTopY) {
    const Pixel* start = Find(image, startX, startY, transformToLeftTopY);
    if (!start) return;
    // The test holds a copy of the colour, because `start` points into the image that is being
    // repainted.
    Flood(image, {startX, transformToLeftTopY ? startY : image.size.y - 1 - startY},
          Pixel::From(newColor), [target = *start](Pixel pixel) { return pixel == target; });
}

}  // namespace Tarvo::TextureDrawingExtension
