/*
 * Listens for the end of a drag or of momentum and then springs the scroll view to the child
 * nearest its expected resting place. SpringTo clears the view's motion flag, so arriving does not
 * report another stop and start this again.
 */
#include "engine/widgets/scrolling/center_on_child.h"

#include <cmath>
#include <limits>

#include "engine/widgets/scrolling/scroll_view.h"

namespace Tarvo {

void CenterOnChild::OnCreated() {
    scrollView_ = object().GetInParents<ScrollView>();
    scrollView_->onDragFinished.Add({this, &CenterOnChild::Recenter});
    scrollView_->onStoppedMoving.Add({this, &CenterOnChild::Recenter});
}

void CenterOnChild::CenterOn(SceneObject& child) {
    scrollView_->SpringTo(scrollView_->OffsetToCenter(child.transform().position()), springStrength,
                          {this, &CenterOnChild::OnArrived});
    onCenter(child);
}

void CenterOnChild::Recenter() {
    if (!enabled()) return;
    const float landing = scrollView_->CoastingOffset();
    SceneObject* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (SceneObject& child : object().children()) {
        const float distance =
            std::abs(scrollView_->OffsetToCenter(child.transform().position()) - landing);
        // The strict comparison keeps the earlier of two equally near children, and with no active
        // child the view is left alone.
        if (!child.activeSelf() || distance >= least) continue;
        nearest = &child;
        least = distance;
    }
    if (nearest) CenterOn(*nearest);
}

}  // namespace Tarvo
