/*
 * Registers itself as the receiver of unclaimed widget input and publishes presses and drags as
 * events. Movements go out as drags with fewer than two touches and as pinches otherwise; a pinch
 * runs until a release leaves at most one touch.
 */
#include "ui/widgets/fall_through_catcher.h"

#include "engine/widgets/widget_input.h"

namespace Tarvo {

void FallThroughCatcher::OnCreated() {
    WidgetInput::SetFallThrough(&object());
}

void FallThroughCatcher::OnPress(bool pressed) {
    isPressing_ = pressed;
    onPress.Dispatch(pressed);
    (pressed ? onPressStart : onPressEnd).Dispatch();
    if (!pressed && isRunningPinch_ && WidgetInput::activeTouchCount() <= 1) {
        isRunningPinch_ = false;
        onPinchEnd.Dispatch();
    }
}

void FallThroughCatcher::OnDrag(Vec2 delta) {
    // Sets the flag and returns its old value, so the first movement of a drag is not published.
    if (!std::exchange(isRunningDrag_, true)) return;
    if (WidgetInput::activeTouchCount() < 2) {
        onDrag.Dispatch(delta);
    } else {
        Pinch();
    }
}

void FallThroughCatcher::OnDragEnd() {
    isRunningDrag_ = false;
    onDragEnd.Dispatch();
}

void FallThroughCatcher::Pinch() {
    const float distance =
        glm::distance(WidgetInput::GetTouch(0).position, WidgetInput::GetTouch(1).position);
    if (!isRunningPinch_) {
        // Fingers on one spot give nothing to compare with: the pinch starts when they part.
        if (distance == 0) return;
        isRunningPinch_ = true;
        initialDistanceOfPinch_ = distance;
        onPinchStart.Dispatch();
    }
    // Fingers 100 pixels apart at the start and 150 now give 1.5.
    onPinch.Dispatch(distance / initialDistanceOfPinch_);
}

}  // namespace Tarvo
