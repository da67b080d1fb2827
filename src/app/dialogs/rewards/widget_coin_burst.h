#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/tasks/task.h"
#include "engine/scene/component.h"

namespace Tarvo {

class Animation;
class LabelWidget;
class ParticleBurstControl;
class RenderQueueModifier;
class UIPanelController;
class Widget;

/// A coin total that counts up while a burst of coins flies into its icon. It plays one burst.
class WidgetCoinBurst final : public Component {
public:
    /// In `Step` mode the total changes only at the end.
    enum class UpdateMode { Progress, Step };
    using Formatter = std::function<std::string(int)>;

    Ref<LabelWidget> lblCoin;
    /// The icon's pulse, and the burst's target.
    Ref<Animation> animCoin;
    Ref<ParticleBurstControl> coinBurst;
    UpdateMode updateMode = UpdateMode::Progress;
    /// Seconds from the last coin's arrival to the callback.
    float burstEndDelay = 0.1F;
    /// They keep particles that no panel draws in front of a widget, by default `rqTarget`.
    std::vector<Ref<RenderQueueModifier>> rqModifiers;
    Ref<Widget> rqTarget;

    /// Shows `coinBefore` and prepares a burst that adds `amount`.
    void Init(int coinBefore, int amount);
    void SetCoinTotal(int total);
    void SetFormatter(Formatter formatter) { formatter_ = std::move(formatter); }
    /// Null means the icon or, without one, this widget.
    void ResetVacuumTarget(Transform* target = nullptr);
    void ResetRenderQueueModifierTarget(Ref<Widget> widget = {});

    void Play(Action onFinished);
    /// Pays out the reward queue and plays the burst over `panel`, with all touches blocked until
    /// it ends. Does nothing while a burst is playing.
    void PayOut(UIPanelController& panel, const Action& onFinished);
    /// Drops the callback. With `forceEnd` the label shows the final total.
    void Stop(bool forceEnd);
    bool isPlaying() const { return isPlaying_; }

private:
    void OnProgress(float progress);
    void OnBurstEnd();
    void Finish();

    bool isPlaying_ = false;
    Formatter formatter_ = [](int total) { return std::to_string(total); };
    int coinBefore_ = 0;
    int amount_ = 0;
    Task delayCall_;
    Action onFinished_;
    Task forceKillTween_;
};

}  // namespace Tarvo
