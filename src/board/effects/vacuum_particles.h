#pragma once

#include "engine/scene/component.h"

namespace Tarvo {

class ParticleSystem;
struct Particle;

/// Draws the particles of the system on its object down the local z axis into the object's origin,
/// and reports their arrivals. An instance completes one burst.
class VacuumParticles final : public Component {
public:
    /// Steers from its first frame on, without waiting for `Play`.
    bool autoPlay = true;
    /// Local units per second.
    float suctionVel = 5;
    /// How far in front of the target the particles are born, and how widely spread.
    float shapeZ = 10;
    float shapeRad = 1;
    /// The sideways wobble, which fades towards the target with this exponent.
    float uDEccentricity = 2;
    Vec2 sinFrequency{1, 1};
    Vec2 sinMultiplier{1, 1};
    Ref<Transform> targetPos;

    bool isAutoPlay() const { return autoPlay; }

    void Init();
    /// Moves the object to where the target is now.
    void SetTarget(Transform& target);
    void SetBurstAmount(int amount) { totalParticles_ = amount; }

    void Play(Callback<int> onStep, Callback<float> onProgress, Action onFinish);
    void Stop() { SetEnabled(false); }
    /// Also removes the particles.
    void Clear();

    /// Each arrival is reported with the number, and with the share, that has arrived so far.
    void SetCallbacks(Callback<int> onStep, Callback<float> onProgress, Action onFinish);
    void SetOnStepCallback(Callback<int> onStep) { onStep_ = std::move(onStep); }
    void SetOnProgressCallback(Callback<float> onProgress) { onProgress_ = std::move(onProgress); }
    void SetOnFinishCallback(Action onFinish) { onFinish_ = std::move(onFinish); }

private:
    void OnBeforeFirstFrame() override;
    void OnLateFrame() override;

    void ShapeEmitter();
    void Steer(Particle& particle) const;

    Ref<ParticleSystem> ps_;
    Callback<int> onStep_;
    Callback<float> onProgress_;
    Action onFinish_;
    int totalParticles_ = 0;
    int finishedParticles_ = 0;
    bool wasPlayed_ = false;
    bool isFinished_ = false;
};

}  // namespace Tarvo
