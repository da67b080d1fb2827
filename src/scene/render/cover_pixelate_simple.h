#pragma once

#include "engine/draw/renderers/renderer.h"

namespace Tarvo {

/// Tells a renderer's pixelation material, when it is enabled, how many cells the screen holds. A
/// renderer without a material is given one.
class CoverPixelateSimple final : public Component {
public:
    Ref<Renderer> renderer;
    /// The side of a cell in pixels.
    float size = 10;

    /// Takes up a change of `size` or of the screen.
    void Refresh();

protected:
    void OnEnabled() override { Refresh(); }
};

}  // namespace Tarvo
