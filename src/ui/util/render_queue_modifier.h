#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarvo {

class Renderer;
class Widget;

/// Keeps the renderers on and below its object, such as particles, drawn in front of or behind a
/// widget's panel. One step of the render queue is one step of panel depth.
class RenderQueueModifier : public Component {
public:
    enum class RenderType { Front = 0, Back = 1 };

    Ref<Widget> target;
    RenderType type = RenderType::Front;
    int queueOffset = 1000;

    void SetTarget(Ref<Widget> widget) { target = widget; }

protected:
    void OnBeforeFirstFrame() override;
    void OnFixedStep() override { FollowTarget(); }

private:
    void FollowTarget();

    std::vector<Ref<Renderer>> renderers_;
    int lastQueue_ = 0;
};

}  // namespace Tarvo
