/*
 * Turns presses and drags into values by measuring the finger along the bar's travel, in the bar's
 * own space.
 */
#include "engine/widgets/bars/slider.h"

#include "engine/widgets/touch_box.h"
#include "engine/widgets/widget_input.h"

namespace Tarvo {

void Slider::OnCreated() {
    TouchBox::Of(object());
}

void Slider::OnPress(bool pressed) {
    isHeld_ = pressed;
    // Must come before following the finger. The release keeps the old grip, so the value does not
    // jump then.
    if (pressed) grip_ = GripAt(FingerPosition());
    FollowFinger();
}

void Slider::OnDrag(Vec2 /*delta*/) {
    FollowFinger();
}

Vec2 Slider::FingerPosition() const {
    return Vec2(transform().ToLocal(WidgetInput::currentTouch().worldPosition));
}

void Slider::FollowFinger() {
    const Rect travel = Travel();
    const float length = travel.size()[axis()];
    // Without room to travel, as when a scroll handle fills its track, neither the value nor
    // onSlide is touched.
    if (length <= 0) return;
    // With travel from 50 to 350, a finger at 130 and a grip of 5 give 0.25, or 0.75 on a reversed
    // bar. SetValue clamps a finger beyond the ends.
    SetValue(Oriented((FingerPosition() - grip_ - travel.min())[axis()] / length));
    onSlide.Execute();
}

}  // namespace Tarvo
