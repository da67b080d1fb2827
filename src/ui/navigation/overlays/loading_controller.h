#pragma once

#include "engine/scene/component.h"

namespace Tarvo {

class WidgetTweener;

enum class LoadingState { Opening, Opened, Closing, Closed };

/// A full-screen cover that the navigator runs through the loading states.
class LoadingControllerBase : public Component {
public:
    LoadingState state = LoadingState::Closed;

    /// Goes to `newState` and calls back once when it is there. By value, since an overlay that
    /// takes its time keeps the callback.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void Init(LoadingState newState, Action callback) {
        state = newState;
        callback();
    }

    /// Tells the overlay how long the loading took, which it may take off its closing time.
    virtual void SetProcessTime(float /*procTime*/) {}

protected:
    /// Takes the state and keeps the callback, dropping one that is still pending.
    void Begin(LoadingState newState, Action callback);
    /// Opening becomes Opened and Closing Closed; then the pending callback runs.
    void Finish();

private:
    Action callback_;
};

/// A loading overlay that covers and uncovers the screen with a tweener.
class LoadingController : public LoadingControllerBase {
public:
    Ref<WidgetTweener> animMask;

    void Init(LoadingState newState, Action callback) override;

protected:
    void OnCreated() override;
};

}  // namespace Tarvo
