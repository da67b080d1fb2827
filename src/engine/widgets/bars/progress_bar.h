#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/widgets/widget_callback.h"

namespace Tarvo {

class PictureWidget;
class Widget;

/// The way in which a bar's value grows.
enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// Shows a value from 0 to 1 by filling its foreground, which is laid out at its full length.
class ProgressBar : public Component {
public:
    Ref<PictureWidget> foreground;
    /// Optional.
    Ref<Widget> background;
    /// Optional; it is kept at the end of the filled part.
    Ref<SceneObject> thumb;
    BarDirection direction = BarDirection::LeftToRight;
    /// Runs after each change of the value.
    WidgetCallbackList onChange;

    float value() const { return value_; }
    /// Keeps the value within 0 to 1; one that is not a number counts as 0.
    void SetValue(float value);

protected:
    /// The index of the coordinate along the bar.
    int axis() const { return direction < BarDirection::BottomToTop ? 0 : 1; }

    /// Turns a value into a share of the way to the right or up, and back.
    float Oriented(float share) const { return IsReversed() ? 1 - share : share; }

    /// The stretch of the bar's own space over which the value runs.
    virtual Rect Travel() const;
    virtual void Show();

    /// Puts the object where the value lies.
    void PlaceAtValue(SceneObject& marker) const;

    void OnLateFrame() override { Show(); }

private:
    bool IsReversed() const {
        return direction == BarDirection::RightToLeft || direction == BarDirection::TopToBottom;
    }

    float value_ = 1;
};

}  // namespace Tarvo
