#pragma once

#include "engine/scene/component.h"

namespace Tarvo {

class ParticleSystem;
class VacuumParticles;

/// Emits one burst, whose number of particles grows slowly with the amount that it stands for.
class ParticleBurstControl final : public Component {
public:
    Ref<ParticleSystem> ps;
    /// Steers the burst and makes the reports; without it no callback is ever called.
    Ref<VacuumParticles> vp;
    /// Amounts up to this get one particle each; larger ones are scaled, and the last is added.
    int burstAmountMin = 5;
    float burstAmountScale = 0.1F;
    int burstAmountAdd = 5;

    /// The particles that the last `Init` came to; -1 before any.
    int amount() const { return burstAmount_; }

    void Init(int amount, bool play, Callback<int> onStep = {}, Callback<float> onProgress = {},
              Action onFinish = {});
    /// Emits `count` particles, or `burstAmountMin` for a count below 1.
    void Play(int count, Callback<int> onStep, Callback<float> onProgress, Action onFinish);
    void Stop();

    void SetVacuumTarget(Transform& target);
    void SetCallbacks(Callback<int> onStep, Callback<float> onProgress, Action onFinish);
    void SetOnStepCallback(Callback<int> onStep);
    void SetOnProgressCallback(Callback<float> onProgress);
    void SetOnFinishCallback(Action onFinish);

private:
    int burstAmount_ = -1;
};

}  // namespace Tarvo
