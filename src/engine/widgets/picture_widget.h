#pragma once

#include "engine/draw/pictures/sprite.h"
#include "engine/widgets/widget.h"

namespace Tarvo {

/// How a picture covers its widget.
enum class SpriteType {
    Simple,
    /// Only the inside of the sprite's border is stretched. `fillAmount` shortens it, ends and all.
    Sliced,
    /// Repeated at its own size from the bottom left.
    Tiled,
    /// Cut off at `fillAmount`.
    Filled,
};

/// Rightwards, upwards, or clockwise from the top.
enum class FillDirection { Horizontal, Vertical, Radial };

/// A widget that shows one picture: the common part of sprites and textures. Without a picture it
/// draws nothing.
class PictureWidget : public Widget {
public:
    SpriteType type = SpriteType::Simple;
    bool flipX = false;
    bool flipY = false;
    /// Shows the picture undistorted, as large as fits into the widget, at the widget's pivot.
    bool keepAspect = false;
    /// The size of a sliced sprite's border and of a tile, as a multiple of the drawn size.
    float artScale = 1;

    /// From 0 to 1.
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Horizontal;
    bool invertFill = false;

    /// Null when there is none.
    const SpritePtr& picture() const { return picture_; }

    Vec2 FinalSize() const override;

    /// Sliced and tiled pictures are meant to be stretched, and keep their size.
    void MakePixelPerfect() override;

    /// The part of the object's own space that the whole picture covers.
    Rect DrawingArea() const;

    /// The part of the texture that is stretched over it; a flipped side is negative.
    Rect DrawingUv() const;

    void Draw(Canvas& canvas) const override;

protected:
    void SetPicture(SpritePtr picture) { picture_ = std::move(picture); }

private:
    Rect FilledPart() const;
    void DrawSliced(Canvas& canvas) const;
    void DrawTiled(Canvas& canvas) const;
    void DrawSector(Canvas& canvas) const;

    SpritePtr picture_;
};

}  // namespace Tarvo
