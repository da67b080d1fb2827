#pragma once

#include "ui/navigation/panel_base.h"

namespace Tarvo {

class AnimationEndListener;
class LabelWidget;
class SpriteWidget;
class TextureWidget;

/// Introduces a stage's guest and order, once the scene has loaded, and closes by itself.
class PanelStageStart final : public PanelBase {
public:
    Ref<TextureWidget> texUnit;
    Ref<LabelWidget> lblLevel;
    Ref<SpriteWidget> sprGuest;
    Ref<AnimationEndListener> anim;

    void Init(int goal);

    void GoBack() override {}

private:
    void OnStart() override { PlayOnceLoaded(); }
    void OnFrame() override { PlayOnceLoaded(); }
    void PlayOnceLoaded();

    bool isReady_ = false;
};

}  // namespace Tarvo
