#pragma once

#include "engine/scene/component.h"
#include "ui/feedback/sound_util.h"

namespace Tarvo {

/// Base of the components that play one configured sound item.
class SoundPlayBase : public Component {
public:
    SoundItemInfo target;

    virtual bool canPlay() { return enabled(); }
    virtual void Play() { SoundUtil::Play(target); }
    virtual void Stop(float fadeOut = 0) { SoundUtil::Stop(target, fadeOut); }
};

}  // namespace Tarvo
