#pragma once

#include "engine/draw/camera.h"

namespace Tarvo {

/// The top of a scene's interface; it stands unscaled at the world's origin. Its camera shows the
/// design area of 720 x 1280 world units round that origin as large as the screen allows, and more
/// height or width where the screen has it. It gives its object a panel when there is none.
class WidgetRoot : public Component {
public:
    /// The layer of everything under the root.
    static constexpr int LAYER = Camera::INTERFACE_LAYER;
    /// The interface is drawn over what cameras of less depth show.
    static constexpr int CAMERA_DEPTH = 10;

    /// The part of the interface's world that the screen shows.
    static Rect ScreenArea();

    /// Between screen pixels and the interface's world.
    static Vec2 ScreenToWorld(Vec2 pixels);
    static Vec2 WorldToScreen(Vec2 world);

    /// Exists once the root has been created.
    Camera& camera() const;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void FitCamera();

    Ref<Camera> camera_;
};

}  // namespace Tarvo
