#pragma once

#include "engine/scene/component.h"

namespace Tarvo {

class TweenColor;

/// The overlay round a scene change. It holds one pending callback: a new `Enter` or `Exit`
/// replaces it.
class TranstionControllerBase : public Component {
public:
    float enterDuration = 1;
    float exitDuration = 0.3f;

    virtual void ToggleVisible(bool visible) { object().SetActive(visible); }
    /// Uncovers the scene that has arrived.
    virtual void Enter(Action onFinished) { Run(enterDuration, std::move(onFinished)); }
    /// Covers the scene that is being left.
    virtual void Exit(Action onFinished) { Run(exitDuration, std::move(onFinished)); }

protected:
    void Begin(Action onFinished);
    void Finish() { onFinished_.CallOnce(); }

private:
    void Run(float duration, Action onFinished);

    Action onFinished_;
};

/// A transition that fades through black.
class TranstionController : public TranstionControllerBase {
public:
    Ref<TweenColor> tweenColor;

    void ToggleVisible(bool visible) override;
    void Enter(Action onFinished) override;
    void Exit(Action onFinished) override;

protected:
    void OnCreated() override;

private:
    void Fade(float duration, float fromAlpha, float toAlpha);
};

}  // namespace Tarvo
