#include "engine/text/text_block.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/canvas.h"
#include "engine/text/characters.h"
#include "engine/text/glyph_cache.h"

namespace Tarvo {
namespace {

/// A glyph is kept for this many pen positions within a pixel, which keeps small text evenly
/// spaced.
constexpr float PEN_POSITIONS = 3;
constexpr float SMALL_TEXT_PIXELS = 36;

/// Larger letters are magnified from this size.
constexpr float MAX_FONT_PIXELS = 400;

/// The pixels to a unit at which to draw the glyphs of a text that is shown at `actual`. A text
/// that grows or shrinks passes through a few sizes only, instead of a new one every frame.
float GlyphDensity(float actual, float resting) {
    const float halfOctaves = std::ceil(2 * std::log2(actual / resting) - 0.4f);
    return resting * std::exp2(std::clamp(halfOctaves, -3.0f, 14.0f) / 2);
}

/// Sizes that differ only by a rounding error share their glyphs.
float InEighths(float pixels) {
    return std::round(pixels * 8) / 8;
}

/// The parts of a style that move letters; its colours and shadow do not.
auto ShapeOf(const TextStyle& style) {
    return std::tie(style.font, style.size, style.outline, style.align, style.lineHeight);
}

}  // namespace

void TextBlock::Set(std::string_view text, const TextStyle& style, const TextBox& box) {
    const Font::Script script = (style.font ? *style.font : Fonts::Normal()).script();
    const bool sameShape =
        text == text_ && ShapeOf(style) == ShapeOf(style_) && box == box_ && script == script_;
    style_ = style;
    if (sameShape) return;
    text_ = text;
    box_ = box;
    script_ = script;
    LayOutText(text_, style_, box_, layout_);
    pixelsPerUnit_ = 0;
}

Rect TextBlock::BoundsIn(const Rect& area) const {
    const Vec2 share{ShareBefore(style_.align), 1 - ShareBefore(style_.verticalAlign)};
    const Vec2 corner = area.min() + (area.size() - layout_.size) * share;
    return {corner.x, corner.y, layout_.size.x, layout_.size.y};
}

void TextBlock::Draw(Canvas& canvas, const Rect& area, Color tint, float restingScale) const {
    const float actual = canvas.PixelsPerLocalUnit();
    const float resting = canvas.pixelsPerWorldUnit() * restingScale;
    if (layout_.glyphs.empty() || !(actual > 0 && resting > 0 && layout_.fontSize > 0)) return;
    Rasterize(std::min(GlyphDensity(actual, resting), MAX_FONT_PIXELS / layout_.fontSize));

    const Canvas::Scope scope(canvas);
    const Rect bounds = BoundsIn(area);
    const Vec2 topLeft{bounds.x, bounds.max().y};
    // Snapping sharpens a text only while its glyphs match the pixels; otherwise it makes it shake.
    if (std::abs(actual / pixelsPerUnit_ - 1) < 0.001f) canvas.SnapToPixel({topLeft, 0});

    const auto draw = [&](const std::vector<Piece>& pieces, Vec2 origin, Color color) {
        for (const auto& [texture, at, uv] : pieces) {
            canvas.DrawRect(texture, {origin.x + at.x, origin.y + at.y, at.width, at.height}, uv,
                            color * tint);
        }
    };
    if (style_.shadow != Vec2(0)) {
        const Vec2 offset =
            glm::round(style_.shadow * shrinkage() * pixelsPerUnit_) / pixelsPerUnit_;
        draw(outlines_.empty() ? letters_ : outlines_, topLeft + offset, style_.shadowColor);
    }
    draw(outlines_, topLeft, style_.outlineColor);
    draw(letters_, topLeft, style_.color);
}

void TextBlock::Rasterize(float pixelsPerUnit) const {
    const std::uint32_t generation = GlyphCache::instance().generation();
    if (pixelsPerUnit == pixelsPerUnit_ && generation == cacheGeneration_) return;
    pixelsPerUnit_ = pixelsPerUnit;
    cacheGeneration_ = generation;
    letters_.clear();
    outlines_.clear();
    AddPieces(letters_, 0);
    if (style_.outline > 0) AddPieces(outlines_, style_.outline * shrinkage());
}

void TextBlock::AddPieces(std::vector<Piece>& pieces, float outline) const {
    const float size = InEighths(layout_.fontSize * pixelsPerUnit_);
    const float positions = size < SMALL_TEXT_PIXELS ? PEN_POSITIONS : 1;
    for (const PlacedGlyph& placed : layout_.glyphs) {
        const Vec2 exact = placed.pen * pixelsPerUnit_;
        const float steps = std::round(exact.x * positions);
        const Vec2 pen{std::floor(steps / positions), std::round(exact.y)};
        const float shift = (steps - pen.x * positions) / positions;
        const GlyphRequest request{placed.character, size, InEighths(outline * pixelsPerUnit_),
                                   shift, ExtraWeight(placed.character) * size};
        const Glyph& glyph = GlyphCache::instance().Get(*placed.face, request);
        if (!glyph.page) continue;
        pieces.push_back({glyph.page,
                          Rect::FromCorners((pen + glyph.area.min()) / pixelsPerUnit_,
                                            (pen + glyph.area.max()) / pixelsPerUnit_),
                          glyph.uv});
    }
}

}  // namespace Tarvo
