#pragma once

#include "engine/widgets/layout/grid.h"

namespace Tarvo {

/// A grid of one line in which each cell is as long as its child's widgets, or as the child's
/// `UIGridItemBase` says.
class UIGridEx : public Grid {
public:
    /// The gap after each cell.
    int cellSpan = 20;

    /// The length of the first `limit` cells with their gaps, in whole units.
    int CalcSize(const std::vector<SceneObject*>& children, int limit) const;

protected:
    std::vector<Vec2> CellPositions(const std::vector<SceneObject*>& children) const override;

private:
    float CellLength(SceneObject& child) const;
};

}  // namespace Tarvo
