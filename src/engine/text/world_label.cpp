/*
 * Draws and measures a text block in the world, converting the design units of its layout to world
 * units.
 */
#include "engine/text/world_label.h"

#include "engine/draw/canvas.h"

namespace Tarvo {
namespace {

constexpr float SCALE = 1 / DESIGN_UNITS_PER_WORLD_UNIT;

}  // namespace

void WorldLabel::Draw(Canvas& canvas) {
    block_.Set(text, style, box);
    canvas.Scale(SCALE);
    block_.Draw(canvas, Area(), {}, SCALE);
}

Rect WorldLabel::LocalBounds() const {
    // Bounds may be asked for before the first draw or after a change of text, so the block is
    // brought up to date here too.
    block_.Set(text, style, box);
    const Rect bounds = block_.BoundsIn(Area());
    return Rect::FromCorners(bounds.min() * SCALE, bounds.max() * SCALE);
}

}  // namespace Tarvo
