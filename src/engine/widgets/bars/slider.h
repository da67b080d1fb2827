#pragma once

#include "engine/widgets/bars/progress_bar.h"
#include "engine/widgets/widget_events.h"

namespace Tarvo {

/// A bar whose value follows the finger. It adds a touch box when its object has none.
class Slider : public ProgressBar, public IWidgetEvents {
public:
    /// Runs when the player has set the value: at the press, each step of a drag and the release.
    WidgetCallbackList onSlide;

    bool isHeld() const { return isHeld_; }

protected:
    /// How far from the value's place the finger holds the bar, for a press at `point` of the bar's
    /// own space. The value jumps by the rest.
    virtual Vec2 GripAt(Vec2 /*point*/) const { return {0, 0}; }

    void OnCreated() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;

private:
    Vec2 FingerPosition() const;
    void FollowFinger();

    Vec2 grip_{0, 0};
    bool isHeld_ = false;
};

}  // namespace Tarvo
