#include "engine/widgets/tweeners/transform_tweeners.h"

#include "engine/widgets/widget_rect.h"

namespace Tarvo {

Vec3 TweenPosition::value() const {
    return worldSpace ? transform().position() : transform().localPosition();
}

void TweenPosition::SetValue(Vec3 position) {
    if (worldSpace) return transform().SetPosition(position);
    if (WidgetRect* rect = object().Get<WidgetRect>(); rect && rect->isAnchored()) {
        rect->MoveBy(Vec2(position - transform().localPosition()));
    }
    transform().SetLocalPosition(position);
}

}  // namespace Tarvo
