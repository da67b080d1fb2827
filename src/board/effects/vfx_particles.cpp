/*
 * Gives the pooled effects their ways to end: a countdown run down in `OnFrame`, or the end of an
 * animation clip. Both lead to `OnFinished`, and the overrides of `Release` reset clip or
 * particles before the object is recycled.
 */
#include "board/effects/vfx_particles.h"

#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "scene/animation/animation_end_listener.h"
#include "ui/feedback/vibration_control.h"

namespace Tarvo {

VfxParticleBase& VfxParticleBase::DestroyAfter(float delay) {
    remain_ = delay == -1 ? duration : delay;
    return *this;
}

void VfxParticleBase::OnFrame() {
    // Zero or less means that no countdown runs, so `OnFinished` is called only in the frame that
    // crosses zero.
    if (remain_ <= 0) return;
    remain_ -= Time::delta();
    if (remain_ <= 0) OnFinished();
}

VfxBase& VfxBlockMerge::SetSize(int size) {
    for (int each = 1; const auto& particles : {ps_s, ps_m, ps_b}) {
        // Size 1 shows `ps_s`, 2 `ps_m` and 3 `ps_b`; any other size hides all three.
        particles->object().SetActive(each++ == size);
    }
    return *this;
}

VfxParticleBase& VfxDelayedExplode::DestroyAfter(float delay) {
    // The countdown starts now too, so the delay includes the clip.
    if (anim) anim->Play({this, [this] { ps->object().SetActive(true); }});
    return VfxParticleBase::DestroyAfter(delay);
}

void VfxDelayedExplode::Release() {
    if (anim) ps->object().SetActive(false);
    VfxBase::Release();
}

void VfxBombExplode_Particle::OnEnabled() {
    VibrationControl::Vibrate(VibrationStyle::HEAVY);
}

VfxBase& VfxChestGet::SetScale(float scale) {
    // The clip starts here, so the effect ends by itself only if its scale is set.
    anim->Play({this, [this] { OnFinished(); }});
    return VfxBase::SetScale(scale);
}

void VfxChestGet::Release() {
    anim->Stop();
    VfxBase::Release();
}

}  // namespace Tarvo
