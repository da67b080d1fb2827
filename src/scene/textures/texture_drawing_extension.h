#pragma once

#include <utility>

#include "engine/draw/pictures/image.h"
#include "engine/math/rect.h"

/// Draws into a texture's pixels: take them with `Texture::Read`, and show the result with
/// `Texture::Write`. With `transformToLeftTopY` rows count from the top, otherwise from the bottom.
/// Whatever falls outside the picture is left out, and fractions are cut off towards zero.
namespace Tarvo::TextureDrawingExtension {

/// Flips the y of an edge between rows.
constexpr int TransformToLeftTopY(int y, int height) {
    return height - y;
}
constexpr int TransformToLeftTopY(float y, int height) {
    return height - int(y);
}

inline void Swap(int& a, int& b) {
    std::swap(a, b);
}

void DrawPixel(Image& image, int x, int y, Color color, bool transformToLeftTopY = true);

/// Treats the bottom left `width` by `height` pixels as the whole picture.
void DrawPixel(Image& image, int x, int y, int width, int height, Color color,
               bool transformToLeftTopY = true);

/// A `StraightLine` along a row or a column, and otherwise a `Line`.
void DrawLine(Image& image, int x0, int y0, int x1, int y1, Color color,
              bool transformToLeftTopY = true);
void DrawLine(Image& image, Vec2 start, Vec2 end, Color color, bool transformToLeftTopY = true);
/// Leaves z out.
void DrawLine(Image& image, Vec3 start, Vec3 end, Color color, bool transformToLeftTopY = true);

/// A run along a row or a column, with both its ends.
void StraightLine(Image& image, int x0, int y0, int x1, int y1, Color color,
                  bool transformToLeftTopY = true);

/// Leaves out the end that lies farther along the line's longer axis.
void Line(Image& image, int x0, int y0, int x1, int y1, Color color,
          bool transformToLeftTopY = true);

/// The outline covers one column and one row more than its size says.
void DrawRectangle(Image& image, int x, int y, int w, int h, Color color,
                   bool transformToLeftTopY = true);
void DrawRectangle(Image& image, const Rect& rect, Color color, bool transformToLeftTopY = true);

void DrawFilledRectangle(Image& image, int x, int y, int w, int h, Color color,
                         bool transformToLeftTopY = true);
void DrawFilledRectangle(Image& image, const Rect& rect, Color color,
                         bool transformToLeftTopY = true);

void Circle(Image& image, int x, int y, int radius, Color color, bool filled = false,
            bool transformToLeftTopY = true);
inline void DrawCircle(Image& image, int x, int y, int radius, Color color,
                       bool transformToLeftTopY = true) {
    Circle(image, x, y, radius, color, false, transformToLeftTopY);
}
inline void DrawFilledCircle(Image& image, int x, int y, int radius, Color color,
                             bool transformToLeftTopY = true) {
    Circle(image, x, y, radius, color, true, transformToLeftTopY);
}

/// The eight mirror images of the offset (x, y) round (cx, cy), and the four rows between them.
void PlotCircle(Image& image, int cx, int x, int cy, int y, Color color,
                bool transformToLeftTopY = true);
void ScanLineCircle(Image& image, int cx, int x, int cy, int y, Color color,
                    bool transformToLeftTopY = true);

/// Paints the pixels of the start's colour that are joined to it by their sides.
void FloodFill(Image& image, int startX, int startY, Color newColor,
               bool transformToLeftTopY = true);

}  // namespace Tarvo::TextureDrawingExtension
