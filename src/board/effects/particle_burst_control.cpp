/*
 * Turns an amount into a number of particles, emits them as a single burst and, if a
 * `VacuumParticles` is attached, tells it how many arrivals to expect and whom to report them to.
 * The setters merely pass on to that component and do nothing without it.
 */
#include "board/effects/particle_burst_control.h"

#include <algorithm>

#include "board/effects/vacuum_particles.h"
#include "engine/math/rounding.h"
#include "engine/particles/particle_system.h"

namespace Tarvo {

void ParticleBurstControl::Init(int amount, bool play, Callback<int> onStep,
                                Callback<float> onProgress, Action onFinish) {
    // With the defaults, 5 stays 5, 6 gives 5 + round(0.6) = 6, and 100 gives 5 + 10 = 15. A
    // minimum below 1 has every amount scaled.
    const bool isScaled = burstAmountMin < 1 || amount > burstAmountMin;
    burstAmount_ =
        isScaled ? burstAmountAdd + RoundToInt(burstAmountScale * float(amount)) : amount;
    // When `play` is false the callbacks are dropped, so a later `Play` needs them again.
    if (play) Play(burstAmount_, std::move(onStep), std::move(onProgress), std::move(onFinish));
}

void ParticleBurstControl::Play(int count, Callback<int> onStep, Callback<float> onProgress,
                                Action onFinish) {
    if (count <= 0) count = burstAmountMin;
    object().SetActive(true);
    ps->settings.emissionEnabled = true;
    // With no steady rate, the burst at time 0 is the only source of particles, so their number
    // can match the expected total.
    ps->settings.rate = 0;
    ps->settings.bursts = {{.time = 0, .count = count}};
    ps->Play();
    if (!vp) return;

    // The system holds no more than `maxParticles`, and a higher total would never be reached, so
    // the finish would never be reported.
    vp->SetBurstAmount(std::min(count, ps->settings.maxParticles));
    if (vp->isAutoPlay()) {
        vp->SetCallbacks(std::move(onStep), std::move(onProgress), std::move(onFinish));
    } else {
        vp->Play(std::move(onStep), std::move(onProgress), std::move(onFinish));
    }
}

void ParticleBurstControl::Stop() {
    ps->Stop();
    if (vp) vp->Clear();
    ps->Clear();
}

void ParticleBurstControl::SetVacuumTarget(Transform& target) {
    if (vp) vp->SetTarget(target);
}

void ParticleBurstControl::SetCallbacks(Callback<int> onStep, Callback<float> onProgress,
                                        Action onFinish) {
    if (vp) vp->SetCallbacks(std::move(onStep), std::move(onProgress), std::move(onFinish));
}

void ParticleBurstControl::SetOnStepCallback(Callback<int> onStep) {
    if (vp) vp->SetOnStepCallback(std::move(onStep));
}

void ParticleBurstControl::SetOnProgressCallback(Callback<float> onProgress) {
    if (vp) vp->SetOnProgressCallback(std::move(onProgress));
}

void ParticleBurstControl::SetOnFinishCallback(Action onFinish) {
    if (vp) vp->SetOnFinishCallback(std::move(onFinish));
}

}  // namespace Tarvo
