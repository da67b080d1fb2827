/*
 * Keeps a value from 0 to 1 and shows it as the foreground's fill and the thumb's place. Show runs
 * on a change and again each late frame, so changes to the public fields are picked up as well.
 */
#include "engine/widgets/bars/progress_bar.h"

#include <algorithm>

#include "engine/widgets/picture_widget.h"

namespace Tarvo {

void ProgressBar::SetValue(float value) {
    const float clamped = value > 0 ? std::min(value, 1.0f) : 0;
    // The value starts at 1, so setting 1 first neither redraws nor runs onChange.
    if (std::exchange(value_, clamped) == clamped) return;
    Show();
    onChange.Execute();
}

Rect ProgressBar::Travel() const {
    return foreground ? foreground->BoundsIn(transform()) : Rect{};
}

void ProgressBar::Show() {
    if (thumb) PlaceAtValue(*thumb);
    if (!foreground) return;
    // A sliced foreground keeps its type; any other is made a filled one.
    if (foreground->type != SpriteType::Sliced) foreground->type = SpriteType::Filled;
    if (foreground->fillDirection != FillDirection::Radial) {
        foreground->fillDirection =
            axis() == 0 ? FillDirection::Horizontal : FillDirection::Vertical;
        foreground->invertFill = IsReversed();
    }
    foreground->fillAmount = value_;
}

void ProgressBar::PlaceAtValue(SceneObject& marker) const {
    const Rect travel = Travel();
    Vec2 point = travel.center();
    // On a top-to-bottom bar whose travel runs from 0 to 200, the value 0.25 is oriented to 0.75
    // and lands at 150.
    point[axis()] = travel.min()[axis()] + travel.size()[axis()] * Oriented(value_);
    marker.transform().SetPosition(transform().ToWorld(Vec3(point, 0)));
}

}  // namespace Tarvo
