#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace Tarvo {

class Canvas;
class Texture;

/// A text ready to be measured and drawn: the working part of every kind of label.
class TextBlock {
public:
    /// Cheap enough for every frame: the text is laid out again only when something that shapes it
    /// has changed, the font's replacement included.
    void Set(std::string_view text, const TextStyle& style, const TextBox& box = {});

    const TextLayout& layout() const { return layout_; }

    /// Where the text lies when it is aligned inside `area`, which may be a mere point.
    Rect BoundsIn(const Rect& area) const;

    /// Draws the text aligned inside `area`, under the canvas's current transform, whose local unit
    /// must be the design unit. `tint` multiplies letters, outline and shadow alike. The letters
    /// are sharpest when a design unit is `restingScale` world units long.
    void Draw(Canvas& canvas, const Rect& area, Color tint = {}, float restingScale = 1) const;

private:
    /// A glyph's picture, placed from the text's top left corner.
    struct Piece {
        const Texture* texture;
        Rect area;
        Rect uv;
    };

    void Rasterize(float pixelsPerUnit) const;
    void AddPieces(std::vector<Piece>& pieces, float outline) const;
    float shrinkage() const { return style_.size > 0 ? layout_.fontSize / style_.size : 1; }

    std::string text_;
    TextStyle style_;
    TextBox box_;
    Font::Script script_ = Font::Script::Latin;
    TextLayout layout_;

    mutable std::vector<Piece> letters_;
    mutable std::vector<Piece> outlines_;
    mutable float pixelsPerUnit_ = 0;
    mutable std::uint32_t cacheGeneration_ = 0;
};

}  // namespace Tarvo
