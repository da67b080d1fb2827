#pragma once

#include "engine/draw/renderers/mesh.h"
#include "engine/draw/renderers/renderer.h"

namespace Tarvo {

/// Draws a mesh in one flat colour.
class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;

    void Draw(Canvas& canvas) override;
    Rect LocalBounds() const override;
};

}  // namespace Tarvo
