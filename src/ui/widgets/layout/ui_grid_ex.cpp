/*
 * Lays children out in one line, each starting where the cells and gaps before it end. The summed
 * cell lengths give both the positions and the shift for the pivot.
 */
#include "ui/widgets/layout/ui_grid_ex.h"

#include "engine/math/rounding.h"
#include "engine/widgets/widget.h"
#include "ui/widgets/layout/ui_grid_item_base.h"

namespace Tarvo {

float UIGridEx::CellLength(SceneObject& child) const {
    const bool isRow = arrangement == Arrangement::Horizontal;
    if (const auto* item = child.Get<UIGridItemBase>()) {
        const int fixed = isRow ? item->fixedWidth : item->fixedHeight;
        if (fixed > 0) return float(fixed);
    }
    const Rect bounds = WidgetBounds(child.transform(), child);
    return isRow ? bounds.width : bounds.height;
}

int UIGridEx::CalcSize(const std::vector<SceneObject*>& children, int limit) const {
    float length = 0;
    for (int i = 0; i < limit && i < std::ssize(children); ++i) {
        length += CellLength(*children[i]) + float(cellSpan);
    }
    // Rounded once for the whole sum, so that rounding errors do not add up over the cells.
    return RoundToInt(length);
}

std::vector<Vec2> UIGridEx::CellPositions(const std::vector<SceneObject*>& children) const {
    const int count = static_cast<int>(children.size());
    const Vec2 direction = arrangement == Arrangement::Horizontal ? Vec2(1, 0) : Vec2(0, -1);
    // The extent reaches the start of the last cell, not its end. Lengths of 100, 50 and 80 with
    // gaps of 20 give 120 + 70 = 190; without children the limit is -1 and the sum 0.
    const Vec2 extent = glm::abs(direction) * float(CalcSize(children, count - 1));
    const Vec2 start = (PivotOffset(Pivot::TopLeft) - PivotOffset(pivot)) * extent;
    std::vector<Vec2> cells;
    cells.reserve(count);
    for (int i = 0; i < count; ++i)
        cells.push_back(start + direction * float(CalcSize(children, i)));
    return cells;
}

}  // namespace Tarvo
