#pragma once

#include "engine/physics/collider.h"
#include "engine/widgets/widget_callback.h"

namespace Tarvo {

/// Runs its callbacks when a trigger contact of its object begins or ends.
class ColliderEventProxy final : public Component, public ITriggerEvents {
public:
    WidgetCallbackList onTriggerEnter;
    WidgetCallbackList onTriggerExit;

    void OnContactBegan() override { onTriggerEnter.Execute(); }
    void OnContactEnded() override { onTriggerExit.Execute(); }
};

}  // namespace Tarvo
