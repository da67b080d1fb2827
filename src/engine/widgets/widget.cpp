/*
 * Relates a widget's size and pivot to its rectangle, tells whether it can be seen, and measures
 * whole branches of widgets. LocalBounds and Occupy are inverses: one derives the rectangle from
 * the pivot, the other places the pivot for a given rectangle.
 */
#include "engine/widgets/widget.h"

#include "engine/widgets/widget_panel.h"

namespace Tarvo {
namespace {

void AddBounds(const Transform& space, const SceneObject& object, std::optional<Rect>& box) {
    for (Component& component : object.components()) {
        const auto* widget = dynamic_cast<Widget*>(&component);
        // A widget without a size would stretch the box to its bare position. The children are
        // visited all the same.
        if (!widget || !widget->enabled() || widget->FinalSize() == Vec2(0)) continue;
        const Rect bounds = widget->BoundsIn(space);
        box = !box ? bounds
                   : Rect::FromCorners(glm::min(box->min(), bounds.min()),
                                       glm::max(box->max(), bounds.max()));
    }
    for (const SceneObject& child : object.children()) {
        if (child.activeSelf()) AddBounds(space, child, box);
    }
}

}  // namespace

Rect Widget::LocalBounds() const {
    const Vec2 extent = FinalSize();
    const Vec2 min = -extent * PivotOffset(pivot);
    return {min.x, min.y, extent.x, extent.y};
}

bool Widget::IsVisible() const {
    // renderQueue comes first because it has a value only when there is a panel, which the last
    // test dereferences.
    return renderQueue() && FinalAlpha() >= LEAST_VISIBLE_ALPHA &&
           !WorldBounds().Intersection(panel()->VisibleWorldArea()).empty();
}

std::optional<int> Widget::renderQueue() const {
    const WidgetPanel* drawer = isActiveAndEnabled() ? panel() : nullptr;
    if (!drawer || !drawer->isActiveAndEnabled()) return std::nullopt;
    return drawer->renderQueue();
}

void Widget::Occupy(const Rect& area) {
    // A side that is only moved goes on following the content.
    if (anchors.left && anchors.right) size.x = area.width;
    if (anchors.bottom && anchors.top) size.y = area.height;
    // For an area 300 wide from x 20, a centred pivot lands at 170; the depth stays as it was.
    const Vec2 position = area.min() + area.size() * PivotOffset(pivot);
    transform().SetLocalPosition({position, transform().localPosition().z});
}

Rect WidgetBounds(const Transform& relativeTo, SceneObject& content) {
    std::optional<Rect> box;
    AddBounds(relativeTo, content, box);
    return box ? *box : BoxInSpace({}, content.transform(), relativeTo);
}

}  // namespace Tarvo
