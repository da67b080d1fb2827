/*
 * Rewrites the velocity of every live particle late in each frame so that it heads for the
 * object's origin, and ends and counts those that have reached it. `Init` prepares the system
 * once, from `Play` or from the first frame, whichever comes first. Nothing is steered or reported
 * until `SetBurstAmount` has given a positive total, and that total must match the particles
 * really emitted, since the finish waits for exactly that many arrivals.
 */
#include "board/effects/vacuum_particles.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/particles/particle_system.h"

namespace Tarvo {

void VacuumParticles::Init() {
    // A set `ps_` marks the work as done, so repeated calls are harmless.
    if (ps_) return;
    if (targetPos) SetTarget(*targetPos);
    ps_ = object().Get<ParticleSystem>();
    // In local space a particle's z is its remaining distance to the target, which the arrival
    // test and the steering rely on.
    ps_->settings.space = ParticleSettings::Space::Local;
    ShapeEmitter();
}

void VacuumParticles::SetTarget(Transform& target) {
    targetPos = target;
    transform().SetPosition(target.position());
}

void VacuumParticles::Play(Callback<int> onStep, Callback<float> onProgress, Action onFinish) {
    Init();
    SetCallbacks(std::move(onStep), std::move(onProgress), std::move(onFinish));
    wasPlayed_ = true;
    isFinished_ = false;
    SetEnabled(true);
}

void VacuumParticles::Clear() {
    Stop();
    if (!ps_) return;
    ps_->Stop();
    ps_->Clear();
}

void VacuumParticles::SetCallbacks(Callback<int> onStep, Callback<float> onProgress,
                                   Action onFinish) {
    onStep_ = std::move(onStep);
    onProgress_ = std::move(onProgress);
    onFinish_ = std::move(onFinish);
}

void VacuumParticles::OnBeforeFirstFrame() {
    Init();
    // A `Play` that came before the first frame must not be switched off again here.
    if (!autoPlay && !wasPlayed_) Stop();
}

void VacuumParticles::OnLateFrame() {
    if (isFinished_) return;
    // Repeated each frame, so changes to the public settings reach the emitter while it runs.
    ShapeEmitter();
    if (totalParticles_ <= 0) return;

    int arrivals = 0;
    for (Particle& particle : ps_->particles()) {
        if (particle.position.z > 0) {
            Steer(particle);
        } else {
            particle.remainingLifetime = 0;
            ++arrivals;
        }
    }
    // The listeners come after the pass, because they may clear the particles.
    for (; arrivals > 0; --arrivals) {
        // With a total of 4, two arrivals in one frame report 1 and 0.25, then 2 and 0.5.
        onStep_(++finishedParticles_);
        onProgress_(float(finishedParticles_) / float(totalParticles_));
    }
    if (finishedParticles_ != totalParticles_) return;
    isFinished_ = true;
    onFinish_();
}

void VacuumParticles::ShapeEmitter() {
    ps_->settings.shape.position = {0, 0, shapeZ};
    ps_->settings.shape.radius = shapeRad;
    // The time needed to cover the whole distance: 10 units at 5 per second take 2 seconds.
    ps_->settings.lifetime = shapeZ / suctionVel;
}

void VacuumParticles::Steer(Particle& particle) const {
    const Vec3 at = particle.position;
    // Halfway, at z 5 of 10 with exponent 2, a quarter of the wobble is left.
    const float fade = std::pow(at.z / shapeZ, uDEccentricity);
    const Vec2 wobble = sinMultiplier * fade * glm::sin(at.z + float(Time::now()) * sinFrequency);
    // Close to the target a whole step would carry the particle far across the axis.
    const float distance = std::max(at.z, suctionVel * Time::delta());
    // Sideways and forward motion run out together: leaving wobble aside, a particle at (2, 0, 10)
    // with speed 5 gets (-1, 0, -5) and meets the origin after 2 seconds.
    particle.velocity = suctionVel * Vec3(wobble - Vec2(at) / distance, -1);

    // One that died on the way would never be counted, whatever the length of the next frame.
    constexpr float LONGER_THAN_A_STEP = 0.5F;
    particle.remainingLifetime = std::max(particle.remainingLifetime, LONGER_THAN_A_STEP);
}

}  // namespace Tarvo
