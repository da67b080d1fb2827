#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widget_events.h"

namespace Tarvo {

/// Hands the pointer events of its object to callbacks, for listeners that live on other objects.
class WidgetEventListener : public Component, public IWidgetEvents {
public:
    /// The object's listener, which is added when it has none.
    static WidgetEventListener& Of(SceneObject& object) {
        auto* listener = object.Get<WidgetEventListener>();
        return listener ? *listener : object.Add<WidgetEventListener>();
    }

    Callback<bool> onPress;
    Action onClick;
    Action onDoubleClick;
    Callback<bool> onHover;
    Callback<bool> onSelect;
    Callback<float> onScroll;
    Action onDragStart;
    Callback<Vec2> onDrag;
    Action onDragEnd;
    Callback<SceneObject&> onDrop;

private:
    void OnPress(bool pressed) override { onPress(pressed); }
    void OnClick() override { onClick(); }
    void OnDoubleClick() override { onDoubleClick(); }
    void OnHover(bool isOver) override { onHover(isOver); }
    void OnSelect(bool selected) override { onSelect(selected); }
    void OnScroll(float delta) override { onScroll(delta); }
    void OnDragStart() override { onDragStart(); }
    void OnDrag(Vec2 delta) override { onDrag(delta); }
    void OnDragEnd() override { onDragEnd(); }
    void OnDrop(SceneObject& dragged) override { onDrop(dragged); }
};

}  // namespace Tarvo
