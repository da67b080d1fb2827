#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/widgets/pivot.h"
#include "engine/widgets/widget_callback.h"

namespace Tarvo {

class WidgetPanel;
class WrapContent;
struct WidgetTouch;

/// Scrolls what lies below it through the clipping panel on its object, by moving the object one
/// way and the clip region the other. A press or the wheel anywhere in the view scrolls it, also on
/// a button. It ignores the time scale.
///
/// An offset is how far the content's start, its top or left edge, has moved out of the view.
class ScrollView : public Component {
public:
    enum class Movement { Horizontal, Vertical };

    static constexpr float SPRING_STRENGTH = 13;

    Movement movement = Movement::Vertical;
    /// Where content that is shorter than the view comes to rest.
    Pivot contentPivot = Pivot::TopLeft;
    /// Whether the content resists and springs back at its ends.
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    /// Design units for one notch.
    float wheelStep = 140;

    WidgetCallbackList onDragStarted;
    WidgetCallbackList onDragFinished;
    /// In each frame in which the content moves on after a drag or a turn of the wheel.
    WidgetCallbackList onMomentumMove;
    WidgetCallbackList onStoppedMoving;

    WidgetPanel& panel() const;
    bool isVertical() const { return movement == Movement::Vertical; }
    bool isDragging() const { return isDragging_; }

    /// The box round the content in the object's own space, rows without an object included.
    Rect bounds() const;

    /// The part of a vector that points towards the content's end: down, or to the right.
    float Along(Vec2 vector) const { return isVertical() ? -vector.y : vector.x; }
    /// The vector of that length towards the content's end.
    Vec2 Forward(float distance) const {
        return isVertical() ? Vec2(0, -distance) : Vec2(distance, 0);
    }

    /// How far along the view the content pivot lies, from 0 at its start to 1 at its end.
    float pivotShare() const {
        return Along(PivotOffset(contentPivot) - PivotOffset(Pivot::TopLeft));
    }

    float viewLength() const;
    float offset() const;
    /// The offset at which the content's end meets the view's; 0 when the content fits.
    float range() const;

    /// The nearest offset at which the content can rest.
    float Restricted(float wantedOffset) const;
    /// The offset that puts a point of the world in the middle of the view.
    float OffsetToCenter(Vec3 worldPoint) const;
    /// Where the present momentum would run out.
    float CoastingOffset() const;

    /// Moves at once, without regard to the content's ends.
    void ScrollTo(float newOffset);

    /// Glides there in place of any other motion. `onArrived` runs unless something interrupts it.
    void SpringTo(float newOffset, float strength, Action onArrived = {});

    /// Ends momentum and springs where the content is now.
    void StopMoving();

    void RestrictWithinBounds(bool instant);

    /// Lets a press drag the content until it is released. Answers whether it has stopped a fast
    /// motion, in which case it is not meant as a click.
    bool Grab(const WidgetTouch& touch);
    void TurnWheel(float notches);

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    friend class WrapContent;

    struct Spring {
        float target;
        /// Kept apart from the offset, whose precision is too coarse far down a long list.
        float remaining;
        float strength;
        Action onArrived;
    };

    float LengthOf(const Rect& area) const { return isVertical() ? area.height : area.width; }
    bool CanScroll() const { return isActiveAndEnabled() && (!disableDragIfFits || range() > 0); }
    float Overshoot() const;
    void Shift(float distance);
    void FollowFinger(float seconds);
    void LetGo();
    void Coast(float seconds);
    void PullSpring(float seconds);

    Ref<WrapContent> wrapContent_;
    std::optional<int> pointer_;
    Vec3 fingerPosition_{0, 0, 0};
    bool isDragging_ = false;
    /// In design units a second.
    float velocity_ = 0;
    /// The player has set the content moving, and it has not come to rest since.
    bool isInMotion_ = false;
    std::optional<Spring> spring_;
    Vec2 lastViewSize_{0, 0};
};

}  // namespace Tarvo
