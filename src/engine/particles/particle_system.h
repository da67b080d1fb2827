#pragma once

#include <span>
#include <vector>

#include "engine/draw/renderers/renderer.h"
#include "engine/particles/particle_settings.h"

namespace Tarvo {

/// One particle, in its system's `ParticleSettings::space`.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float startLifetime = 0;
    /// At 0 the particle is no longer drawn, and the next step removes it.
    float remainingLifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color;
    /// An index into `ParticleSettings::sprites`.
    std::size_t sprite = 0;
};

/// Emits, moves and draws particles. Its chances come from `Random::Effects`, so it never changes
/// the game's draws. Deactivating its object stops and clears it.
class ParticleSystem final : public Renderer {
public:
    ParticleSettings settings;

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) {}

    /// Starts a cycle of emission with the next step. Live particles stay.
    void Play();
    /// Ends the emission; live particles run their course.
    void Stop() { isEmitting_ = false; }
    void Clear() { particles_.clear(); }

    /// Emitting, or with particles left.
    bool isPlaying() const { return isEmitting_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }

    /// The live particles, oldest first, to be read and changed in place until the next step.
    std::span<Particle> particles() { return particles_; }

    void Draw(Canvas& canvas) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAnimate() override;

private:
    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    void Emit(int count);
    Particle NewParticle() const;
    void DrawParticle(Canvas& canvas, const Particle& particle) const;

    std::vector<Particle> particles_;
    bool isEmitting_ = false;
    float cycleTime_ = 0;
    /// The fraction of a particle that `rate` has earned but not yet emitted.
    float owed_ = 0;
};

}  // namespace Tarvo
