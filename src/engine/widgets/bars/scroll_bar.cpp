/*
 * Turns the slider's foreground into a handle that is sized by barSize and moved along the
 * background. The inherited dragging and placing both use the Travel given here, so finger and
 * handle agree.
 */
#include "engine/widgets/bars/scroll_bar.h"

#include <algorithm>

#include "engine/widgets/picture_widget.h"

namespace Tarvo {

Rect ScrollBar::Track() const {
    return background ? background->BoundsIn(transform()) : Rect{};
}

float ScrollBar::HandleLength() const {
    const float track = Track().size()[axis()];
    // The track has the last word: at barSize 0.05 a track of 400 gives 56 by default, a track of
    // 40 gives 40.
    return std::min(std::max(track * barSize, shortestHandle), track);
}

Rect ScrollBar::Travel() const {
    Vec2 inset(0);
    inset[axis()] = HandleLength() / 2;
    const Rect track = Track();
    // The handle's middle travels, so half its length is cut off at both ends: a handle of 100 on
    // a track from 0 to 400 runs from 50 to 350.
    return Rect::FromCorners(track.min() + inset, track.max() - inset);
}

void ScrollBar::Show() {
    if (!foreground) return;
    foreground->size[axis()] = HandleLength();
    PlaceAtValue(foreground->object());
}

Vec2 ScrollBar::GripAt(Vec2 point) const {
    if (!foreground) return {0, 0};
    const Vec2 fromMiddle = point - foreground->BoundsIn(transform()).center();
    // A press beside the handle has no grip, so the handle's middle jumps to the finger.
    return std::abs(fromMiddle[axis()]) <= HandleLength() / 2 ? fromMiddle : Vec2(0);
}

}  // namespace Tarvo
