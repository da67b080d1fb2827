/*
 * Compares the system's particle count with that of the frame before and plays the matching sound
 * on a change.
 */
#include "board/effects/particle_sound_emittor.h"

#include "engine/audio/audio_controller.h"
#include "engine/particles/particle_system.h"

namespace Tarvo {

void ParticleSoundEmittor::OnBeforeFirstFrame() {
    if (!ps) ps = object().Get<ParticleSystem>();
}

void ParticleSoundEmittor::OnFrame() {
    const int count = ps->particleCount();
    // Only the net change counts: three births and three deaths within one frame leave it silent.
    const int before = std::exchange(numberOfParticles_, count);
    const std::string& sound = count < before ? deathSound : birthSound;
    if (count != before && !sound.empty()) AudioController::instance().Play(sound);
}

}  // namespace Tarvo
