/*
 * Draws a line as one untextured quad for each segment that has a length in x and y, with wedges
 * at the bends.
 */
#include "engine/draw/renderers/line_renderer.h"

#include "engine/draw/canvas.h"
#include "engine/math/direction.h"

namespace Tarvo {

void LineRenderer::Draw(Canvas& canvas) {
    canvas.SetTransform(Mat4(1));
    const auto fill = [&canvas](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        canvas.DrawQuad(nullptr, {Vertex{a}, Vertex{b}, Vertex{c}, Vertex{d}});
    };
    Vec3 lastSide(0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1];
        const Vec3 to = points[i];
        // This is the segment's normal at half the width: for width 0.05, a segment running right
        // gets (0, 0.025, 0).
        const Vec3 side = DirectionOf(Vec3(from.y - to.y, to.x - from.x, 0)) * width / 2.0F;
        // Repeated points have no direction. Skipping them keeps lastSide, so the next bend still
        // joins the last real segment.
        if (side == Vec3(0)) continue;
        // A wedge closes the gap on the outer side of a bend.
        const float outer = glm::cross(lastSide, side).z > 0 ? -1 : 1;
        fill(from, from + lastSide * outer, from + side * outer, from + side * outer);
        fill(from - side, from + side, to + side, to - side);
        lastSide = side;
    }
}

}  // namespace Tarvo
