/*
 * Moves objects by tweening their position, in world space or locally; the local way also shifts
 * the anchors of a rect.
 */
#include "engine/widgets/tweeners/transform_tweeners.h"

#include "engine/widgets/widget_rect.h"

namespace Tarvo {

void SetLocalPositionWithAnchors(SceneObject& object, Vec3 position) {
    if (auto* rect = object.Get<WidgetRect>(); rect && rect->isAnchored()) {
        // Goes before SetLocalPosition, as the shift is measured from the old position: from x 10
        // to 25 it is 15.
        rect->MoveBy(Vec2(position - object.transform().localPosition()));
    }
    object.transform().SetLocalPosition(position);
}

Vec3 TweenPosition::value() const {
    return worldSpace ? transform().position() : transform().localPosition();
}

void TweenPosition::SetValue(Vec3 position) {
    if (worldSpace) return transform().SetPosition(position);
    SetLocalPositionWithAnchors(object(), position);
}

}  // namespace Tarvo
