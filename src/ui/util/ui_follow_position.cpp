/*
 * Projects a world position into the viewport of one camera and places the object at that point
 * for the other, again in each frame, so it follows when the position or a camera moves.
 */
#include "ui/util/ui_follow_position.h"

#include "engine/draw/camera.h"
#include "ui/util/widget_util.h"

namespace Tarvo {

void UIFollowPosition::Init(Vec3 position) {
    Init(position, Camera::main(), WidgetUtil::GetCamera2D(*this));
}

void UIFollowPosition::Init(Vec3 position, Ref<Camera> camera3D, Ref<Camera> camera2D) {
    target = position;
    cam3D = camera3D;
    cam2D = camera2D;
}

void UIFollowPosition::OnBeforeFirstFrame() {
    if (!cam3D) cam3D = Camera::main();
    if (!cam2D) cam2D = WidgetUtil::GetCamera2D(*this);
}

void UIFollowPosition::OnFrame() {
    if (cam3D && cam2D) WidgetUtil::SetPosition(*this, cam3D->WorldToViewportPoint(target), *cam2D);
}

}  // namespace Tarvo
