#pragma once

#include <vector>

#include "ui/feedback/sound_play_base.h"

namespace Tarvo {

/// Ticks once for each item of a list that scrolls past a point. The last two items are remembered,
/// so jitter between two neighbors stays silent.
class UIScrollViewSFX : public SoundPlayBase {
public:
    /// The point that the items pass.
    Ref<Transform> pivot;
    /// How near an item must come on each axis, in world units; an axis at 0 is not checked.
    float rangeH = 0.1F;
    float rangeV = 0.3F;

    /// Plays the sound once and watches these items from now on.
    void Init(std::vector<Ref<Transform>> items, Ref<Transform> current);

private:
    bool IsInRange(const Ref<Transform>& item) const;
    Ref<Transform> FirstItemInRange() const;
    Routine WatchItems();

    std::vector<Ref<Transform>> itemList_;
    Ref<Transform> prevItem_;
    Ref<Transform> currItem_;
    RoutineHandle update_;
};

}  // namespace Tarvo
