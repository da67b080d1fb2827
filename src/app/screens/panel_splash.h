#pragma once

#include "ui/navigation/panel_base.h"

namespace Tarvo {

class AnimationEndListener;
class LabelWidget;

/// The splash: it waits, settles the player's consent, starts the ad service and goes to the title.
class PanelSplash : public PanelBase {
public:
    float waitDuration = 2;
    bool ignoreWait = false;
    /// The closing animation and the loading text; either may be absent.
    Ref<AnimationEndListener> anim;
    Ref<LabelWidget> lblLoading;
    /// The art, which the consent question covers; optional.
    Ref<SceneObject> widArt;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void FlowAds();
    void FlowAds_OnConfirmConsent(bool confirm);
    void MoveToTitle();
};

}  // namespace Tarvo
