#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/widgets/widget_callback.h"

namespace Tarvo {

/// Base of the components that move one property of their object: a factor runs between 0 and 1
/// while the component is enabled, and `OnUpdate` turns it into a value. Pausing the tween engine
/// does not touch them, so dialogs animate over a frozen board.
class WidgetTweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 1;
    /// Waited at the start of every forward run. A run in reverse starts at once.
    float delay = 0;
    Ease ease = Ease::Linear;
    Style style = Style::Once;
    bool ignoreTimeScale = true;
    /// For fades: a run shows its start in its first drawn picture, whenever in a frame it began,
    /// and no frame moves it more than an eighth of its way, so that a long frame slows it down
    /// rather than making it jump. The delay before it is waited in time as it passes.
    bool stepsEvenly = false;
    /// Runs when a `Once` run has reached either end and the component has disabled itself.
    WidgetCallbackList onFinished;

    /// Restarts the `T` on `object`, adding one when there is none, as a plain forward run: once,
    /// without an ease and with an empty `onFinished`.
    template <class T>
    static T& Begin(SceneObject& object, float duration, float delay = 0) {
        T* found = object.Get<T>();
        T& tweener = found ? *found : object.Add<T>();
        tweener.Restart(duration, delay);
        return tweener;
    }

    /// The progress before easing. Setting it shows only with the next step or `Sample`.
    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float factor);

    /// The factor's change per second; negative in reverse.
    float amountPerDelta() const;
    bool isForward() const { return isForward_; }

    /// Enables the component and runs on from the current factor.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }

    /// Goes back to, and shows, the end that the current direction starts from.
    void ResetToBeginning();

    /// Shows the value at `factor` without changing `tweenFactor`.
    void Sample(float factor, bool isFinished);

protected:
    /// Applies the eased factor, which an overshooting ease takes beyond 0 to 1.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    /// For the `Begin` of a derived kind, once its ends are set: a run that takes no time shows
    /// its end and disables the component.
    void FinishIfInstant();

    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    void Restart(float newDuration, float newDelay);
    void Play(bool forward);
    void Advance(float seconds);
    void MarkRunStart();
    float EvenStep(float seconds) const;

    float factor_ = 0;
    float waited_ = 0;
    bool isForward_ = true;
    bool hasShown_ = false;
    /// The drawing steps that had passed when the current run began.
    std::int64_t runStartStep_ = 0;
};

}  // namespace Tarvo
