/*
 * Draws the group's members in the order of its list, and nothing while the group is inactive or
 * disabled.
 */
#include "engine/draw/renderers/sorting_group.h"

#include "engine/draw/draw_order.h"

namespace Tarvo {

void SortingGroup::Draw(Canvas& canvas) {
    if (!isActiveAndEnabled()) return;
    for (Renderer* renderer : renderers_) DrawRenderer(*renderer, canvas);
}

}  // namespace Tarvo
