/*
 * Picks a look by the name of the material's shader and builds it from ordinary canvas calls:
 * repeated silhouettes, plain fills, or a coarse copy of what the list already holds.
 * DrawWithMaterial chooses, and most helpers call the renderer's own Draw, some of them several
 * times. Changes that must not reach the next pass are made inside a Canvas::Scope.
 */
#include "engine/draw/renderers/looks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/canvas.h"
#include "engine/draw/renderers/sprite_renderer.h"
#include "engine/raster/rasterizer.h"

namespace Tarvo {
namespace {

/// An outline is the silhouette, drawn this often in a ring behind the picture.
constexpr int OUTLINE_COPIES = 16;

const MaterialProperties& HolderOf(const Renderer& renderer, std::string_view name) {
    // The choice is made name by name, so a renderer can override one value and take the rest from
    // its material.
    return renderer.properties.Has(name) ? renderer.properties : renderer.material->properties;
}

float FloatOf(const Renderer& renderer, std::string_view name) {
    return HolderOf(renderer, name).GetFloat(name);
}

Color ColorOf(const Renderer& renderer, std::string_view name) {
    return HolderOf(renderer, name).GetColor(name);
}

void DrawSilhouette(Renderer& renderer, Canvas& canvas, Color color, Vec2 offset = {}) {
    // The scope ends the flattening with this pass and keeps the offsets of successive copies from
    // adding up.
    const Canvas::Scope scope(canvas);
    canvas.Flatten(color);
    canvas.Translate({offset, 0});
    renderer.Draw(canvas);
}

void DrawCovered(Renderer& renderer, Canvas& canvas, Color color, float amount) {
    {
        // Draw may change the canvas, as a LineRenderer does with the transform, so the cover must
        // start from the state that the picture had.
        const Canvas::Scope scope(canvas);
        renderer.Draw(canvas);
    }
    // An amount of 0.25 lays the colour over the picture at a quarter of full alpha; at 0 or below
    // the second pass is left out.
    if (amount > 0) DrawSilhouette(renderer, canvas, color.WithAlpha(std::min(amount, 1.0F)));
}

void DrawOutlined(Renderer& renderer, Canvas& canvas) {
    const auto* sprites = dynamic_cast<const SpriteRenderer*>(&renderer);
    const float pixelsPerUnit =
        sprites && sprites->sprite ? sprites->sprite->pixelsPerUnit : Sprite().pixelsPerUnit;
    // The outline's size is in sprite pixels: 4 at 100 pixels to a unit makes a ring of radius
    // 0.04. Renderers without a sprite use the default scale.
    const float width = FloatOf(renderer, "_OutlineSize") / pixelsPerUnit;
    const Color color = ColorOf(renderer, "_OutlineColor");
    for (int i = 0; i < OUTLINE_COPIES && width > 0; ++i) {
        // The copies stand 22.5 degrees apart, so copy 4 lies straight along y.
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / OUTLINE_COPIES;
        DrawSilhouette(renderer, canvas, color, Vec2(std::cos(angle), std::sin(angle)) * width);
    }
    // The picture comes last, to cover the middle of the silhouettes.
    renderer.Draw(canvas);
}

void DrawProgress(const Renderer& renderer, Canvas& canvas) {
    const Rect area = renderer.LocalBounds();
    // With a width of 200 and a fill of 0.25, the first 50 units take the fill colour and the
    // other 150 the base colour. The renderer's own Draw is not called.
    const float filled = area.width * std::clamp(FloatOf(renderer, "_Fill"), 0.0F, 1.0F);
    canvas.Fill({area.x, area.y, filled, area.height}, ColorOf(renderer, "_FillColor"));
    canvas.Fill({area.x + filled, area.y, area.width - filled, area.height},
                ColorOf(renderer, "_BaseColor"));
}

/// The list's picture with one pixel for each cell of that size.
Image RasterizeCells(DrawList list, Vec2 cell) {
    const auto shrink = [cell](const PixelRect& area) {
        return PixelRect{
            FirstPixel(float(area.left) / cell.x), FirstPixel(float(area.top) / cell.y),
            FirstPixel(float(area.right) / cell.x), FirstPixel(float(area.bottom) / cell.y)};
    };
    // The list is a copy, so shrinking it leaves the canvas's own alone. A part cell at the edge
    // counts as a whole one: 100 pixels in cells of 8 need 13.
    list.size = glm::ceil(Vec2(list.size) / cell);
    for (ScreenQuad& quad : list.quads) {
        for (DrawVertex& corner : quad.corners) corner.position /= cell;
        quad.clip = shrink(quad.clip);
        quad.bounds = shrink(quad.bounds);
    }
    // Quads that cover no cell after shrinking are dropped.
    std::erase_if(list.quads, [](const ScreenQuad& quad) { return quad.bounds.empty(); });
    return Rasterize(list);
}

void DrawPixelated(const Renderer& renderer, Canvas& canvas) {
    const Vec2 cells = HolderOf(renderer, "_Size").GetVector("_Size");
    // The property gives the number of cells across the whole list, not their size: 100 cells on
    // 800 pixels are 8 pixels wide.
    const Vec2 cell = Vec2(canvas.list().size) / cells;
    // Cells that are no larger than a pixel would show what is there already.
    if (!(cells.x > 0 && cells.y > 0 && cell.x > 1 && cell.y > 1)) return;
    // The picture must be taken before the fills below join the list; it shows what was drawn
    // before this renderer.
    const Image picture = RasterizeCells(canvas.list(), cell);
    // The bounds are in the renderer's own coordinates, so the clip is set before the canvas
    // changes over to pixels for the fills.
    canvas.Clip(renderer.LocalBounds());
    canvas.UsePixels();
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            canvas.Fill(Rect::FromCorners(Vec2(x, y) * cell, Vec2(x + 1, y + 1) * cell),
                        picture.At(x, y).color());
        }
    }
}

}  // namespace

void DrawWithMaterial(Renderer& renderer, Canvas& canvas) {
    const Material& material = *renderer.material;
    const std::string& shader = material.shader;
    if (shader == Shaders::WHITE) {
        // Here the material's alpha is the strength of the white, so this look returns before the
        // tint is applied.
        return DrawCovered(renderer, canvas, Colors::WHITE, material.color.a);
    }
    canvas.Tint(material.color);
    if (shader == Shaders::FLASH) {
        return DrawCovered(renderer, canvas, ColorOf(renderer, "_FlashColor"),
                           FloatOf(renderer, "_FlashAmount"));
    }
    if (shader == Shaders::OUTLINE) return DrawOutlined(renderer, canvas);
    if (shader == Shaders::PROGRESS) return DrawProgress(renderer, canvas);
    if (shader == Shaders::PIXELATE) return DrawPixelated(renderer, canvas);
    if (shader == Shaders::GRAY || shader == Shaders::GRAY_ALPHA) canvas.TurnGray();
    // Plain, grey and unknown shaders all end here.
    renderer.Draw(canvas);
}

}  // namespace Tarvo
