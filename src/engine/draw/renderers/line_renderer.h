#pragma once

#include <vector>

#include "engine/draw/renderers/renderer.h"

namespace Tarvo {

/// Draws a line through points of the world, wherever its own object stands.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    /// In world units, measured in x and y.
    float width = 0.05F;

    void Draw(Canvas& canvas) override;
};

}  // namespace Tarvo
