#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widget_callback.h"
#include "engine/widgets/widget_events.h"

namespace Tarvo {

/// A switch that a click on its object flips, unless a button beside it is disabled. It adds a
/// touch box when the object has none.
class Toggle : public Component, public IWidgetEvents {
public:
    /// Runs after each change, and once before the first frame with the value it starts with.
    WidgetCallbackList onChange;
    /// Optional objects that are shown only while it is on, and only while it is off.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;

    bool value() const { return value_; }
    void SetValue(bool value);

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void OnClick() override;

private:
    void ShowMarks();

    bool value_ = false;
    bool hasStarted_ = false;
};

}  // namespace Tarvo
