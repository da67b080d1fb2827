#pragma once

#include <memory>
#include <string>

#include "engine/draw/screen.h"
#include "engine/math/rect.h"

namespace Tarvo {

class Texture;

/// The art is baked with this many pixels to a design unit.
inline constexpr float ART_PIXELS_PER_DESIGN_UNIT = 2;

/// The margins of a nine-slice sprite that keep their size when it is stretched.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

/// A named part of a texture.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// In pixels from the texture's bottom left corner.
    Rect rect;
    /// In pixels.
    SpriteBorder border;
    /// The point that a sprite renderer puts at its origin, in pixels from the bottom left of
    /// `rect`.
    Vec2 pivot;
    /// Pixels to a world unit.
    float pixelsPerUnit = ART_PIXELS_PER_DESIGN_UNIT * DESIGN_UNITS_PER_WORLD_UNIT;

    /// The size that the art was drawn at.
    Vec2 designSize() const { return rect.size() / ART_PIXELS_PER_DESIGN_UNIT; }

    /// The area covered round the pivot, in world units.
    Rect bounds() const {
        return Rect::FromCorners(-pivot / pixelsPerUnit, (rect.size() - pivot) / pixelsPerUnit);
    }

    /// `rect` as fractions of the texture's size.
    Rect uv() const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Tarvo
