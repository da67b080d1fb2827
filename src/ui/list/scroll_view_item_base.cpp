/*
 * Remembers where each child of a row stood and shifts them all sideways from there, so that
 * repeated moves do not add up.
 */
#include "ui/list/scroll_view_item_base.h"

#include <cmath>

#include "ui/list/scroll_view_list_base.h"

namespace Tarvo {

void ScrollViewItemBase::Init(int wrapIndex, ScrollViewListBase& scrollView) {
    wrapIndex_ = wrapIndex;
    scrollView_ = scrollView;
    // Without a mark visuals_ stays empty and the limit stays 0, so MoveVisual shifts nothing.
    if (!moveLimitMark) return;
    moveLimit_ = std::abs(moveLimitMark->localPosition().x);
    for (SceneObject& child : object().children()) {
        visuals_.push_back({child.transform(), child.transform().localPosition().x});
    }
}

void ScrollViewItemBase::MoveVisual(float distance) {
    if (std::exchange(curMoveX_, distance) == distance) return;
    for (const auto& [child, originX] : visuals_) {
        if (!child) continue;
        const Vec3 position = child->localPosition();
        child->SetLocalPosition({originX + distance, position.y, position.z});
    }
}

}  // namespace Tarvo
