#include "ui/util/render_queue_modifier.h"

#include "engine/draw/renderers/renderer.h"
#include "engine/widgets/widget.h"

namespace Tarvo {

// A fixed step does not fall into every frame, and the first must not be drawn in the wrong order.
void RenderQueueModifier::OnBeforeFirstFrame() {
    const std::vector<Renderer*> found = object().GetAllInBranch<Renderer>(Search::IncludeInactive);
    renderers_.assign(found.begin(), found.end());
    FollowTarget();
}

void RenderQueueModifier::FollowTarget() {
    const std::optional<int> targetQueue = target ? target->renderQueue() : std::nullopt;
    if (!targetQueue) return;
    const int queue = *targetQueue + (type == RenderType::Front ? queueOffset : -queueOffset);
    if (std::exchange(lastQueue_, queue) == queue) return;
    for (const Ref<Renderer>& renderer : renderers_) {
        if (renderer) renderer->renderQueue = queue;
    }
}

}  // namespace Tarvo
