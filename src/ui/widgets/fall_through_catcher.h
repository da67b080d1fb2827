#pragma once

#include "core/messaging/relay.h"
#include "core/singletons/singleton_mb.h"
#include "engine/widgets/widget_events.h"

namespace Tarvo {

/// Receives the input that no widget took and publishes it, adding a two-finger pinch.
class FallThroughCatcher : public SingletonMB<FallThroughCatcher>, public IWidgetEvents {
public:
    Relay<bool> onPress;
    Relay<> onPressStart;
    Relay<> onPressEnd;
    Relay<bool> onSelect;
    Relay<> onClick;
    Relay<> onDoubleClick;
    Relay<> onDragStart;
    Relay<> onDragEnd;
    /// A single pointer's movements, from the second of a drag on.
    Relay<Vec2> onDrag;
    Relay<SceneObject&> onDragOver;
    Relay<SceneObject&> onDragOut;
    Relay<SceneObject&> onDrop;
    /// The distance of the two fingers, as a multiple of that at the start of the pinch.
    Relay<float> onPinch;
    Relay<> onPinchStart;
    Relay<> onPinchEnd;
    Relay<bool> onHover;
    Relay<float> onScroll;
    Relay<KeyCode> onKey;
    Relay<std::string_view> onInput;
    Relay<> onSubmit;
    Relay<bool> onTooltip;

    bool isRunningPinch() const { return isRunningPinch_; }
    bool isRunningDrag() const { return isRunningDrag_; }
    bool isPressing() const { return isPressing_; }

    /// In screen pixels.
    float initialDistanceOfPinch() const { return initialDistanceOfPinch_; }

protected:
    void OnCreated() override;

private:
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;
    void Pinch();

    void OnSelect(bool selected) override { onSelect.Dispatch(selected); }
    void OnClick() override { onClick.Dispatch(); }
    void OnDoubleClick() override { onDoubleClick.Dispatch(); }
    void OnDragStart() override { onDragStart.Dispatch(); }
    void OnDragOver(SceneObject& dragged) override { onDragOver.Dispatch(dragged); }
    void OnDragOut(SceneObject& dragged) override { onDragOut.Dispatch(dragged); }
    void OnDrop(SceneObject& dragged) override { onDrop.Dispatch(dragged); }
    void OnHover(bool isOver) override { onHover.Dispatch(isOver); }
    void OnScroll(float delta) override { onScroll.Dispatch(delta); }
    void OnKey(KeyCode key) override { onKey.Dispatch(key); }
    void OnInput(std::string_view text) override { onInput.Dispatch(text); }
    void OnSubmit() override { onSubmit.Dispatch(); }
    void OnTooltip(bool show) override { onTooltip.Dispatch(show); }

    bool isRunningPinch_ = false;
    bool isRunningDrag_ = false;
    bool isPressing_ = false;
    float initialDistanceOfPinch_ = 0;
};

}  // namespace Tarvo
