/*
 * Decides which box takes a press. Enabled boxes register in a shared list, and TopmostAt scans
 * it, keeping the frontmost box that covers the point. Both the covering test and the depth order
 * rely on DepthWidget, which lends a box the alpha and depth of a widget.
 */
#include "engine/widgets/touch_box.h"

#include <vector>

#include "engine/widgets/widget.h"
#include "engine/widgets/widget_panel.h"

namespace Tarvo {
namespace {

// Plain pointers without ownership; a box enters in OnEnabled and has to leave in OnDisabled.
std::vector<TouchBox*> runningBoxes;

const Widget* SizedWidgetOn(const SceneObject& object) {
    const Widget* widget = object.Get<Widget>();
    return widget && widget->FinalSize() != Vec2(0) ? widget : nullptr;
}

}  // namespace

TouchBox& TouchBox::Of(SceneObject& object) {
    auto* box = object.Get<TouchBox>();
    return box ? *box : object.Add<TouchBox>();
}

TouchBox* TouchBox::TopmostAt(Vec2 worldPoint) {
    TouchBox* topmost = nullptr;
    for (TouchBox* box : runningBoxes) {
        if (box->Covers(worldPoint) && (!topmost || topmost->IsBehind(*box))) topmost = box;
    }
    return topmost;
}

Rect TouchBox::LocalBounds() const {
    const Widget* own = SizedWidgetOn(object());
    // An explicit area wins, then the object's own widget if it has a size, then the box round the
    // widgets below.
    const Rect box = area ? *area : own ? own->LocalBounds() : WidgetBounds(transform(), object());
    return Rect::FromCorners(box.min() - padding, box.max() + padding);
}

WidgetPanel* TouchBox::panel() const {
    return object().GetInParents<WidgetPanel>();
}

const Widget* TouchBox::DepthWidget() const {
    const Widget* hindmost = SizedWidgetOn(object());
    if (hindmost) return hindmost;
    object().VisitBranch(Search::ActiveOnly, [&hindmost](const SceneObject& below) {
        const Widget* widget = SizedWidgetOn(below);
        if (widget && (!hindmost || widget->IsBehind(*hindmost))) hindmost = widget;
    });
    // An own widget without a size still supplies depth and alpha when nothing below has a size.
    return hindmost ? hindmost : object().Get<Widget>();
}

bool TouchBox::Covers(Vec2 worldPoint) const {
    // A box that is scaled to nothing has every point at its origin, so the world is asked too.
    const Rect bounds = LocalBounds();
    if (!BoxInWorld(bounds, transform()).Contains(worldPoint)) return false;
    // The point takes the object's own z, so that the conversion starts in its plane.
    if (!bounds.Contains(transform().ToLocal({worldPoint, transform().position().z}))) return false;

    const WidgetPanel* layer = panel();
    if (!layer || !layer->enabled() || !layer->VisibleWorldArea().Contains(worldPoint))
        return false;
    const Widget* widget = DepthWidget();
    return (widget ? widget->FinalAlpha() : layer->FinalAlpha()) >= Widget::LEAST_VISIBLE_ALPHA;
}

// A box without any widget lies behind all others of its panel.
bool TouchBox::IsBehind(const TouchBox& other) const {
    // Both panels exist here, because TopmostAt compares only boxes that passed Covers.
    if (panel() != other.panel()) return panel()->IsDrawnBefore(*other.panel());
    const Widget* mine = DepthWidget();
    const Widget* theirs = other.DepthWidget();
    // A box without a sized widget can borrow the one that a box below it uses. The inner box then
    // counts as in front.
    if (mine == theirs) return other.object().IsWithin(object());
    return !mine || (theirs && mine->IsBehind(*theirs));
}

void TouchBox::OnEnabled() {
    runningBoxes.push_back(this);
}

void TouchBox::OnDisabled() {
    std::erase(runningBoxes, this);
}

}  // namespace Tarvo
