/*
 * Places the active children in equal cells, either at once or by starting a spring on each child
 * that is off its cell. Reposition collects the children, asks CellPositions for their places and
 * keeps each child's own depth.
 */
#include "engine/widgets/layout/grid.h"

#include "engine/widgets/layout/spring_position.h"
#include "engine/widgets/tweeners/color_tweeners.h"

namespace Tarvo {
namespace {

constexpr float GLIDE_STRENGTH = 15;

bool IsAboutToFadeIn(const SceneObject& child) {
    const auto* fade = child.Get<TweenAlpha>();
    return fade && fade->enabled() && fade->value() == 0 && fade->to == 1;
}

}  // namespace

void Grid::Reposition() {
    std::vector<SceneObject*> children;
    for (SceneObject& child : object().children()) {
        if (child.activeSelf()) children.push_back(&child);
    }
    const std::vector<Vec2> cells = CellPositions(children);
    bool glides = animateSmoothly && object().activeInScene();
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = *children[i];
        const Vec3 target(cells[i], child.transform().localPosition().z);
        // Clearing the flag here also places the children after this one at once.
        if (animateFadeIn && IsAboutToFadeIn(child)) glides = false;
        // A spring left running would pull a directly placed child back to its old target.
        if (auto* spring = child.Get<SpringPosition>()) spring->Finish();
        if (!glides) {
            child.transform().SetLocalPosition(target);
        } else if (child.transform().localPosition() != target) {
            SpringPosition::Begin(child, target, GLIDE_STRENGTH);
        }
    }
}

std::vector<Vec2> Grid::CellPositions(const std::vector<SceneObject*>& children) const {
    const int count = static_cast<int>(children.size());
    const int perLine = maxPerLine > 0 ? maxPerLine : count;
    std::vector<Vec2> cells;
    Vec2 extent(0);
    for (int i = 0; i < count; ++i) {
        const Vec2 cell = arrangement == Arrangement::Horizontal ? Vec2(i % perLine, i / perLine)
                                                                 : Vec2(i / perLine, i % perLine);
        extent = glm::max(extent, cell * cellSize);
        cells.push_back(cell * cellSize * Vec2(1, -1));
    }
    // Four children, three to a line in cells of 200, give an extent of (400, 200); a centre pivot
    // then shifts them by (-200, 100).
    const Vec2 shift = (PivotOffset(Pivot::TopLeft) - PivotOffset(pivot)) * extent;
    for (Vec2& cell : cells) cell += shift;
    return cells;
}

}  // namespace Tarvo
