/*
 * Checks once per frame which listed item lies within range of the pivot and plays a sound when a
 * new one arrives. Where several are in range, list order decides, not distance.
 */
#include "ui/feedback/ui_scroll_view_sfx.h"

#include <algorithm>

#include "engine/routine/waits.h"

namespace Tarvo {

void UIScrollViewSFX::Init(std::vector<Ref<Transform>> items, Ref<Transform> current) {
    itemList_ = std::move(items);
    prevItem_ = FirstItemInRange();
    currItem_ = current;
    // Without this, a second Init would leave two routines watching.
    update_.Stop();
    Play();
    update_ = StartRoutine(WatchItems());
}

bool UIScrollViewSFX::IsInRange(const Ref<Transform>& item) const {
    const bool checkH = rangeH > 0;
    const bool checkV = rangeV > 0;
    if (!pivot || !item || !item->object().activeSelf() || !(checkH || checkV)) return false;
    const Vec3 distance = glm::abs(pivot->position() - item->position());
    // The bounds are exclusive: with `rangeH` 0.1 and `rangeV` 0, an x distance of 0.05 passes at
    // any height.
    return (!checkH || distance.x < rangeH) && (!checkV || distance.y < rangeV);
}

Ref<Transform> UIScrollViewSFX::FirstItemInRange() const {
    const auto found =
        std::ranges::find_if(itemList_, [this](const auto& item) { return IsInRange(item); });
    return found == itemList_.end() ? Ref<Transform>() : *found;
}

Routine UIScrollViewSFX::WatchItems() {
    while (true) {
        co_await EndOfFrame();
        const Ref<Transform> item = FirstItemInRange();
        // After A and then B, a return to A is silent, while C plays and leaves B and C
        // remembered.
        if (item && item != prevItem_ && item != currItem_) {
            prevItem_ = std::exchange(currItem_, item);
            Play();
        }
    }
}

}  // namespace Tarvo
