#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/pictures/sprite.h"
#include "engine/draw/renderers/renderer.h"

namespace Tarvo {

/// Shows a sprite in the world, with its pivot at the object's origin.
class SpriteRenderer : public Renderer {
public:
    /// Nothing is drawn without one.
    SpritePtr sprite;
    /// Stretches the sprite to this many world units; a nine-slice sprite keeps its borders.
    std::optional<Vec2> size;
    /// Fills `size` by repeating the sprite, which is then never flipped.
    bool tiled = false;
    /// Replaces the sprite's own pivot, in fractions of its size from the bottom left.
    std::optional<Vec2> pivot;
    bool flipX = false;
    bool flipY = false;

    /// Takes the sprite from a baked atlas, and logs an error when it is not there.
    void SetSprite(std::string_view atlas, std::string_view spriteName);

    void Draw(Canvas& canvas) override;
    Rect LocalBounds() const override;

private:
    /// A flipped side is negative.
    Rect Area() const;
};

}  // namespace Tarvo
