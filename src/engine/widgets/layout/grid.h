#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/pivot.h"

namespace Tarvo {

/// Lays its active children out in cells of one size, before its first frame and on `Reposition`.
class Grid : public Component {
public:
    /// Whether a line runs to the right or downwards.
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    Vec2 cellSize{200, 200};
    /// 0 for a single line.
    int maxPerLine = 0;
    /// The point of the box round the cells' centres that lies at the grid's position.
    Pivot pivot = Pivot::TopLeft;
    /// Whether the children glide to their cells.
    bool animateSmoothly = false;
    /// Whether a child that is about to fade in, and those after it, are placed at once even so.
    bool animateFadeIn = false;

    void Reposition();

protected:
    /// The local place of each of the children.
    virtual std::vector<Vec2> CellPositions(const std::vector<SceneObject*>& children) const;

    void OnBeforeFirstFrame() override { Reposition(); }
};

}  // namespace Tarvo
