#pragma once

#include "engine/widgets/bars/slider.h"

namespace Tarvo {

/// A slider whose foreground is a handle, with its pivot in the middle, that travels along the
/// background.
class ScrollBar : public Slider {
public:
    ScrollBar() { direction = BarDirection::TopToBottom; }

    /// The handle's share of the background's length.
    float barSize = 1;
    /// In design units, so that the handle of a long list can still be grasped.
    float shortestHandle = 56;

private:
    Rect Travel() const override;
    void Show() override;
    Vec2 GripAt(Vec2 point) const override;

    Rect Track() const;
    float HandleLength() const;
};

}  // namespace Tarvo
