/*
 * Ties screen pixels to the interface's world, with ScreenArea as the common ground of both
 * conversions and of the camera's height.
 */
#include "engine/widgets/widget_root.h"

#include "engine/draw/screen.h"
#include "engine/widgets/widget_input.h"
#include "engine/widgets/widget_panel.h"

namespace Tarvo {

Rect WidgetRoot::ScreenArea() {
    const Vec2 half = Screen::designSize() / 2.0f;
    return Rect::FromCorners(-half, half);
}

// At density 2 and a design size of 720 x 1280, pixel (720, 1280) becomes (360, 640) and, less
// half the area, the origin.
Vec2 WidgetRoot::ScreenToWorld(Vec2 pixels) {
    return pixels / Screen::density() + ScreenArea().min();
}

Vec2 WidgetRoot::WorldToScreen(Vec2 world) {
    return (world - ScreenArea().min()) * Screen::density();
}

Camera& WidgetRoot::camera() const {
    return *camera_;
}

void WidgetRoot::OnCreated() {
    // Reaches only what lies below at this moment; objects added later do not get the layer here.
    object().VisitBranch(Search::IncludeInactive, [](SceneObject& below) { below.layer = LAYER; });
    if (!object().Get<WidgetPanel>()) object().Add<WidgetPanel>();
    camera_ = object().AddChild("Camera").Add<Camera>();
    camera_->depth = CAMERA_DEPTH;
    camera_->layerMask = 1u << LAYER;
    FitCamera();
    WidgetInput::Attach();
}

void WidgetRoot::OnFrame() {
    FitCamera();
    WidgetInput::Update();
}

void WidgetRoot::FitCamera() {
    camera_->orthographicSize = ScreenArea().height / 2;
}

}  // namespace Tarvo
