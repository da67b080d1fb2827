#pragma once

#include <vector>

#include "engine/draw/renderers/renderer.h"

namespace Tarvo {

/// Makes the renderers on its object and below it take their turn as one: the group's sorting
/// places them all, and their own only orders them among themselves. Its colour tints them all.
class SortingGroup : public Renderer {
public:
    /// Cameras pass the group over, and whoever owns it calls `Draw` when its turn has come. That
    /// is how sprites and particles get a place among a panel's widgets.
    bool drawnByOwner = false;

    /// Draws the members, whatever their layers, inside the canvas's current clip and tint.
    void Draw(Canvas& canvas) override;

private:
    friend class DrawOrder;

    std::vector<Renderer*> renderers_;
};

}  // namespace Tarvo
