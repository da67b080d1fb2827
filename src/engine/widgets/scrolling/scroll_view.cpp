/*
 * Turns touches, wheel notches, momentum and springs into changes of the scroll offset. Grab ties
 * a press to the view, and OnFrame then advances one motion at a time: the finger first, else a
 * spring, else coasting. They move the content through Shift, and the offset is not stored but
 * measured between clip region and content. The motion flag outlasts a drag until Coast finds the
 * content at rest or SpringTo takes over.
 */
#include "engine/widgets/scrolling/scroll_view.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/time.h"
#include "engine/widgets/layout/spring_position.h"
#include "engine/widgets/scrolling/wrap_content.h"
#include "engine/widgets/touch_box.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_input.h"
#include "engine/widgets/widget_panel.h"

namespace Tarvo {
namespace {

// Rates are per second, as the strength of a spring is; speeds are design units a second.
constexpr float FINGER_SPEED_TRACKING = 30;
constexpr float FRICTION = 3.2f;
constexpr float FRICTION_PAST_END = 36;
constexpr float RESTING_SPEED = 25;
constexpr float REBOUND_SPEED = 250;
constexpr float FASTEST_CLICKABLE_SPEED = 150;
constexpr float FASTEST_FLING = 7000;
constexpr float ARRIVAL_DISTANCE = 0.3f;

/// Past an end the content follows the finger half-heartedly, and not at all beyond this share of
/// the view's length.
constexpr float LONGEST_PULL = 0.4f;

Vec2 StartCorner(const Rect& area) {
    return {area.x, area.max().y};
}

}  // namespace

WidgetPanel& ScrollView::panel() const {
    auto* found = object().Get<WidgetPanel>();
    if (!found) throw std::logic_error("The scroll view \"" + name() + "\" has no panel");
    return *found;
}

Rect ScrollView::bounds() const {
    if (!wrapContent_) return WidgetBounds(transform(), object());
    return BoxInSpace(wrapContent_->LocalBounds(), wrapContent_->transform(), transform());
}

float ScrollView::viewLength() const {
    return LengthOf(panel().FinalClipRegion());
}

float ScrollView::offset() const {
    return Along(StartCorner(panel().FinalClipRegion()) - StartCorner(bounds()));
}

float ScrollView::range() const {
    return std::max(LengthOf(bounds()) - viewLength(), 0.0f);
}

float ScrollView::Restricted(float wantedOffset) const {
    const float excess = LengthOf(bounds()) - viewLength();
    if (excess > 0) return std::clamp(wantedOffset, 0.0f, excess);
    // Short content has a negative excess: 300 units in a view of 500 with a centred pivot rest at
    // -200 * 0.5 = -100, which leaves 100 free before them.
    return excess * pivotShare();
}

float ScrollView::OffsetToCenter(Vec3 worldPoint) const {
    const Vec2 point(transform().ToLocal(worldPoint));
    return Along(point - StartCorner(bounds())) - viewLength() / 2;
}

float ScrollView::CoastingOffset() const {
    // Speed that decays exponentially covers speed / friction in all: 640 units a second run out
    // after 200 units. Coast moves by the same law.
    return offset() + velocity_ / FRICTION;
}

float ScrollView::Overshoot() const {
    if (!restrictWithinPanel) return 0;
    const float now = offset();
    const float overshoot = now - Restricted(now);
    // Tiny differences count as none, so rounding does not set off another rebound.
    return std::abs(overshoot) < ARRIVAL_DISTANCE ? 0 : overshoot;
}

void ScrollView::ScrollTo(float newOffset) {
    Shift(newOffset - offset());
    // A running spring keeps its target and sets out anew from the new offset.
    if (spring_) spring_->remaining = spring_->target - newOffset;
}

void ScrollView::Shift(float distance) {
    if (distance == 0) return;
    WidgetPanel& clipPanel = panel();
    const Vec2 before = clipPanel.clipOffset();
    const Vec2 after = before + Forward(distance);
    // The clip offset is in the object's own space and the position in its parent's, hence the
    // scale. Using the difference of the stored offsets, not the distance, keeps both moves equal
    // after rounding.
    const Vec3 moved = Vec3(after - before, 0) * transform().localScale();
    transform().SetLocalPosition(transform().localPosition() - moved);
    clipPanel.SetClipOffset(after);
    if (wrapContent_) wrapContent_->Wrap();
}

void ScrollView::SpringTo(float newOffset, float strength, Action onArrived) {
    velocity_ = 0;
    isInMotion_ = false;
    spring_ = Spring{newOffset, newOffset - offset(), strength, std::move(onArrived)};
}

void ScrollView::StopMoving() {
    velocity_ = 0;
    spring_.reset();
}

void ScrollView::RestrictWithinBounds(bool instant) {
    const float rest = Restricted(offset());
    if (instant) return ScrollTo(rest);
    if (rest != offset()) SpringTo(rest, SPRING_STRENGTH);
}

bool ScrollView::Grab(const WidgetTouch& touch) {
    if (!CanScroll() || (pointer_ && pointer_ != touch.id)) return false;
    // The speed has to be read before StopMoving clears it.
    const bool wasFast = std::abs(velocity_) > FASTEST_CLICKABLE_SPEED;
    // Catching a spring counts as motion, so after the release Coast still brings the content back
    // or reports that it has stopped.
    isInMotion_ = isInMotion_ || spring_.has_value();
    StopMoving();
    pointer_ = touch.id;
    fingerPosition_ = touch.worldPosition;
    return wasFast;
}

void ScrollView::TurnWheel(float notches) {
    if (!CanScroll() || pointer_) return;
    // Notches add up from the spring's target: at offset 300 with a step of 140, two quick notches
    // aim for 160 and then 20.
    const float wanted = (spring_ ? spring_->target : offset()) - notches * wheelStep;
    SpringTo(restrictWithinPanel ? Restricted(wanted) : wanted, SPRING_STRENGTH);
    isInMotion_ = true;
}

void ScrollView::OnCreated() {
    TouchBox::Of(object()).area = panel().FinalClipRegion();
}

void ScrollView::OnDisabled() {
    pointer_.reset();
    // A drag cut off here leaves motion set, so once enabled again the view can spring back from
    // past an end.
    if (std::exchange(isDragging_, false)) isInMotion_ = true;
    velocity_ = 0;
}

void ScrollView::OnFrame() {
    const float seconds = Time::unscaledDelta();
    if (pointer_) {
        FollowFinger(seconds);
    } else if (spring_) {
        PullSpring(seconds);
    } else if (isInMotion_) {
        Coast(seconds);
    }
}

void ScrollView::OnLateFrame() {
    const Vec2 size = panel().ViewSize();
    const bool isResized = std::exchange(lastViewSize_, size) != size;
    if (isResized && restrictWithinPanel && !pointer_) RestrictWithinBounds(true);
    // The clip region shifts within the object's space as the content scrolls, so the touch area
    // has to follow it.
    TouchBox::Of(object()).area = panel().FinalClipRegion();
}

// The touch is polled, so a drag goes on even when the row that was pressed is gone.
void ScrollView::FollowFinger(float seconds) {
    const WidgetTouch touch = WidgetInput::GetTouch(*pointer_);
    if (touch.isDragging && !std::exchange(isDragging_, true)) onDragStarted.Execute();
    if (isDragging_) {
        const Vec3 from = std::exchange(fingerPosition_, touch.worldPosition);
        // Both points go through the present transform, so the content's own movement does not
        // count as the finger's. A finger moving up increases a vertical offset.
        float distance =
            Along(Vec2(transform().ToLocal(from) - transform().ToLocal(touch.worldPosition)));
        if (const float overshoot = Overshoot(); overshoot != 0) {
            const float pull = overshoot * distance > 0 ? std::abs(overshoot) : 0;
            // In a view of 500 the pull ends at 200: at an overshoot of 100, a drag of 40 further
            // out moves 40 * 0.5 / 2 = 10. Back inwards it moves by half.
            distance *= std::max(1 - pull / (viewLength() * LONGEST_PULL), 0.0f) / 2;
        }
        Shift(distance);
        // A release without movement in that frame is left out, as it would brake the fling.
        if (seconds > 0 && (touch.isPressed || distance != 0)) {
            const float speed = std::clamp(distance / seconds, -FASTEST_FLING, FASTEST_FLING);
            velocity_ = glm::mix(velocity_, speed, SpringShare(FINGER_SPEED_TRACKING, seconds));
        }
    }
    if (!touch.isPressed) LetGo();
}

void ScrollView::LetGo() {
    pointer_.reset();
    if (!std::exchange(isDragging_, false)) return;
    // Motion is set before the listeners run, so that one calling SpringTo can clear it.
    isInMotion_ = true;
    onDragFinished.Execute();
}

void ScrollView::Coast(float seconds) {
    const float overshoot = Overshoot();
    const float speed = std::abs(velocity_);
    if (overshoot != 0 && speed < REBOUND_SPEED) {
        RestrictWithinBounds(false);
        // SpringTo has just cleared the flag; setting it again keeps onMomentumMove running and
        // lets onStoppedMoving follow once the spring arrives.
        isInMotion_ = true;
    } else if (speed < RESTING_SPEED) {
        velocity_ = 0;
        isInMotion_ = false;
        onStoppedMoving.Execute();
    } else {
        const float friction = overshoot * velocity_ > 0 ? FRICTION_PAST_END : FRICTION;
        const float lost = velocity_ * SpringShare(friction, seconds);
        velocity_ -= lost;
        // This is the exact distance covered while losing that speed, so the way travelled does
        // not depend on the frame rate.
        Shift(lost / friction);
        onMomentumMove.Execute();
    }
}

void ScrollView::PullSpring(float seconds) {
    spring_->remaining *= 1 - SpringShare(spring_->strength, seconds);
    const Spring spring = *spring_;
    const bool arrives = std::abs(spring.remaining) < ARRIVAL_DISTANCE;
    // The spring is copied and removed before callbacks run, so a new one they start is not wiped
    // out.
    if (arrives) spring_.reset();
    Shift(spring.target - (arrives ? 0 : spring.remaining) - offset());
    if (isInMotion_) onMomentumMove.Execute();
    if (arrives) spring.onArrived();
}

}  // namespace Tarvo
