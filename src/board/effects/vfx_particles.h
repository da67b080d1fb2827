#pragma once

#include "board/effects/vfx_base.h"

namespace Tarvo {

class AnimationEndListener;
class ParticleSystem;

/// A particle effect that ends by a countdown.
class VfxParticleBase : public VfxBase {
public:
    Ref<ParticleSystem> ps;
    float duration = 0;

    /// A delay of -1 means `duration`; one of 0 means never.
    virtual VfxParticleBase& DestroyAfter(float delay);

protected:
    void OnFrame() override;

private:
    float remain_ = 0;
};

class VfxBlockDrop : public VfxParticleBase {};
class VfxCoinGet : public VfxParticleBase {};

/// A merge's burst, in three sizes.
class VfxBlockMerge : public VfxParticleBase {
public:
    Ref<ParticleSystem> ps_s;
    Ref<ParticleSystem> ps_m;
    Ref<ParticleSystem> ps_b;

    VfxBase& SetSize(int size) override;
};

/// An effect whose particles wait for the end of its clip, if it has one.
class VfxDelayedExplode : public VfxParticleBase {
public:
    Ref<AnimationEndListener> anim;

    VfxParticleBase& DestroyAfter(float delay) override;
    void Release() override;
};

class VfxBombExplode : public VfxDelayedExplode {};
class VfxLevelUpExplode : public VfxDelayedExplode {};

/// Lets the player feel the moment in which its object is switched on.
// NOLINTNEXTLINE(readability-identifier-naming): its given name
class VfxBombExplode_Particle : public Component {
    void OnEnabled() override;
};

/// A collected chest's effect, which ends with its clip instead of a countdown.
class VfxChestGet : public VfxParticleBase {
public:
    Ref<AnimationEndListener> anim;

    VfxBase& SetScale(float scale) override;
    VfxParticleBase& DestroyAfter(float /*delay*/) override {
        return VfxParticleBase::DestroyAfter(0);
    }
    void Release() override;
};

}  // namespace Tarvo
