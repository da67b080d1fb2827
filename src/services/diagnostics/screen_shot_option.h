#pragma once

#include "engine/math/vector.h"

namespace Tarvo {

/// Whole pixels, counted from the bottom left of a picture.
struct ScreenShotArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const ScreenShotArea&, const ScreenShotArea&) = default;
};

/// A part of a picture, in fractions.
struct ScreenShotOption {
    enum class AnchorHorizontal { Left, Center, Right };
    enum class AnchorVertical { Top, Middle, Bottom };

    float width = 0.6F;
    float height = 0.4F;
    AnchorHorizontal anchorX = AnchorHorizontal::Center;
    float offsetX = 0;
    AnchorVertical anchorY = AnchorVertical::Middle;
    float offsetY = 0;
};

/// Both areas lie inside their picture.
namespace ScreenShotOptionExtension {

/// Offsets are fractions of the picture. The anchor `Top` means row 0, which is the lowest.
ScreenShotArea Crop(const ScreenShotOption& option, Vec2i picture);

/// Where an item of that nominal size goes. Offsets are fractions of the free space, and point away
/// from the anchor.
ScreenShotArea Place(const ScreenShotOption& option, Vec2i picture, Vec2i item);

}  // namespace ScreenShotOptionExtension
}  // namespace Tarvo
