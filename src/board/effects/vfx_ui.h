#pragma once

#include <string>

#include "board/effects/vfx_base.h"

namespace Tarvo {

class AnimationEndListener;
class LabelWidget;
class SpriteWidget;

/// An effect of the interface that lasts as long as its clip.
class VfxUIBase : public VfxBase {
public:
    Ref<AnimationEndListener> animVfx;

    virtual void Reset();
    VfxBase& Init(Action onFinished) override;
};

/// The banner that praises a combo, in one of six wordings.
class VfxUIComboShow : public VfxUIBase {
public:
    Ref<SpriteWidget> sprComboMessage;

    VfxBase& Init(Action onFinished) override;
};

/// A number that rises from a merge.
class VfxUIScorePlus : public VfxUIBase {
public:
    std::vector<Ref<LabelWidget>> lblAmount;
    /// A format with a {0}, shown as it stands; empty for the bare number.
    std::string format;

    using VfxUIBase::Init;
    VfxBase& Init(int amount, Action onFinished = {});
};

}  // namespace Tarvo
