#pragma once

#include "engine/scene/component.h"

namespace Tarvo {

class Camera;

/// Keeps its object of the interface over a position in the board's world.
class UIFollowPosition : public Component {
public:
    Vec3 target{0};
    /// The cameras that see the position and the object. Those left empty become the main camera
    /// and the interface's before the first frame.
    Ref<Camera> cam3D;
    Ref<Camera> cam2D;

    void Init(Vec3 position);
    void Init(Vec3 position, Ref<Camera> camera3D, Ref<Camera> camera2D);
    void Init(Ref<Camera> camera3D, Ref<Camera> camera2D) { Init(target, camera3D, camera2D); }

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Tarvo
