/*
 * Turns a renderer's local bounds into an upright box in the world.
 */
#include "engine/draw/renderers/renderer.h"

namespace Tarvo {

Rect Renderer::WorldBounds() const {
    const Rect local = LocalBounds();
    const Mat4& matrix = transform().localToWorld();
    const Vec2 center = transform().ToWorld({local.center(), 0});
    // Absolute values keep turned sides from cancelling out: a 2 by 1 area turned by 90 degrees
    // reaches 0.5 across and 1 up.
    const Vec2 reach =
        (glm::abs(Vec2(matrix[0]) * local.width) + glm::abs(Vec2(matrix[1]) * local.height)) / 2.0f;
    return Rect::FromCorners(center - reach, center + reach);
}

}  // namespace Tarvo
