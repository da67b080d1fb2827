/*
 * Emits, moves and draws the particles that the settings describe. `OnAnimate` advances them:
 * `MoveParticles` ages the living and removes the dead, then `EmitDue` works out what the elapsed
 * time calls for and has `Emit` add it. Emission stops after a cycle that does not loop, while
 * particles already born live on. Positions are local or world ones depending on `settings.space`,
 * and `NewParticle` and `Draw` must agree on which.
 */
#include "engine/particles/particle_system.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/draw/canvas.h"

namespace Tarvo {
namespace {

float Pick(Between range) {
    return Interpolate(range.min, range.max, Random::Effects().Value());
}

std::size_t PickIndex(std::size_t count) {
    return std::size_t(Random::Effects().Range(0, int(count)));
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// On a disc of radius 2, a draw of 0.25 lands at distance 1, so a quarter of the particles fall
// into the inner quarter of the area.
Vec2 PickBirthplace(const ParticleShape& shape, Vec2 heading) {
    switch (shape.kind) {
        // The root spreads the particles evenly over the area.
        case ParticleShape::Kind::Disc: return heading * shape.radius * std::sqrt(Pick({0, 1}));
        case ParticleShape::Kind::Ring: return heading * shape.radius;
        default: return shape.size * Vec2{Pick({-0.5F, 0.5F}), Pick({-0.5F, 0.5F})};
    }
}

}  // namespace

// Restarts the cycle but keeps the particles that are still alive.
void ParticleSystem::Play() {
    particles_.reserve(std::size_t(std::max(settings.maxParticles, 0)));
    isEmitting_ = true;
    cycleTime_ = owed_ = 0;
}

void ParticleSystem::Draw(Canvas& canvas) {
    const Canvas::Scope scope(canvas);
    // World particles were transformed at birth, so the object's transform must not apply again.
    if (settings.space == ParticleSettings::Space::World) canvas.SetTransform(Mat4(1));
    canvas.UseFinestLevel();
    if (settings.glows) canvas.SetBlend(Blend::Additive);
    for (const Particle& particle : particles_) {
        if (particle.remainingLifetime > 0) DrawParticle(canvas, particle);
    }
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    if (settings.playAutomatically) Play();
}

void ParticleSystem::OnDisabled() {
    Stop();
    Clear();
    Renderer::OnDisabled();
}

void ParticleSystem::OnAnimate() {
    // Moving comes first, so that new particles are first drawn at their birthplace with their
    // full lifetime.
    MoveParticles(Time::delta());
    if (isEmitting_) EmitDue(Time::delta());
}

void ParticleSystem::MoveParticles(float seconds) {
    // The exponential makes the decay independent of the frame rate: two steps of 0.25 seconds
    // damp as much as one of 0.5.
    const float damping = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity.y -= settings.gravity * seconds;
        particle.velocity *= damping;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.remainingLifetime -= seconds;
    }
    std::erase_if(particles_, [](const Particle& each) { return each.remainingLifetime <= 0; });
}

void ParticleSystem::EmitDue(float seconds) {
    const float from = cycleTime_;
    cycleTime_ += seconds;
    // A step of zero length ends no cycle, even when the duration is 0.
    const bool endsCycle = seconds > 0 && cycleTime_ >= settings.duration;
    for (const ParticleBurst& burst : settings.bursts) {
        // Each step covers the times from `from` up to but not including `cycleTime_`, so no burst
        // fires twice in a cycle. The last step also fires those at or after the end.
        if (burst.time >= from && (burst.time < cycleTime_ || endsCycle)) Emit(burst.count);
    }

    // The fraction is carried over: at a rate of 10, steps of 0.25 seconds emit 2, then 3.
    owed_ += settings.rate * seconds;
    const int due = int(owed_);
    owed_ -= float(due);
    Emit(due);

    if (!endsCycle) return;
    // Time beyond the end is dropped, so a long step completes one cycle at most.
    cycleTime_ = 0;
    isEmitting_ = settings.loop;
}

void ParticleSystem::Emit(int count) {
    if (!settings.emissionEnabled) return;
    // Particles over the limit are lost rather than postponed, since `EmitDue` has already
    // deducted them.
    for (; count > 0 && particleCount() < settings.maxParticles; --count) {
        particles_.push_back(NewParticle());
    }
}

Particle ParticleSystem::NewParticle() const {
    // Birthplace and velocity share this heading, which makes discs and rings fly apart from their
    // centre.
    const Vec2 heading = Heading(Pick(settings.direction));
    Particle particle;
    particle.position = settings.shape.position + Vec3(PickBirthplace(settings.shape, heading), 0);
    if (const float reach = settings.shape.thickness / 2; reach > 0) {
        particle.position.z += Pick({-reach, reach});
    }
    particle.velocity = Vec3(heading * Pick(settings.speed), 0);
    particle.startLifetime = particle.remainingLifetime = Pick(settings.lifetime);
    particle.size = Pick(settings.size);
    particle.rotation = Pick(settings.rotation);
    particle.spin = Pick(settings.spin);
    particle.sprite = PickIndex(settings.sprites.size());
    if (!settings.colors.empty())
        particle.color = settings.colors[PickIndex(settings.colors.size())];

    if (settings.space == ParticleSettings::Space::World) {
        particle.position = transform().ToWorld(particle.position);
        // The zero as fourth component leaves out the translation, so velocity is only turned and
        // scaled.
        particle.velocity = Vec3(transform().localToWorld() * Vec4(particle.velocity, 0));
        particle.size *= transform().scale().x;
    }
    return particle;
}

void ParticleSystem::DrawParticle(Canvas& canvas, const Particle& particle) const {
    const float age =
        1 - particle.remainingLifetime / std::max(particle.startLifetime, END_TOLERANCE);
    Color shade = particle.color * settings.colorOverLife.At(age);
    shade.a *= settings.alphaOverLife.At(age, 1);

    // Sprites are looked up at each drawing, so the index may be out of range if the list is empty
    // or has shrunk; the particle is then a plain square.
    const bool hasSprite = particle.sprite < settings.sprites.size();
    const Sprite* sprite = hasSprite ? settings.sprites[particle.sprite].get() : nullptr;
    const Rect uv = sprite ? sprite->uv() : Rect{};
    const float aspect = sprite ? sprite->rect.height / sprite->rect.width : 1;

    float degrees = particle.rotation;
    if (settings.alignToVelocity) {
        // Uses the present velocity, so a streak turns as gravity bends its path.
        degrees += glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x));
    }
    const Vec3 across(Heading(degrees) * particle.size * settings.sizeOverLife.At(age, 1), 0);
    // A quarter turn counterclockwise, scaled to the sprite's height: with `across` (2, 0) and a
    // sprite of 100 by 50 this is (0, 1).
    const Vec3 upward = Vec3(-across.y, across.x, 0) * aspect;
    const auto corner = [&](float x, float y) {
        return Vertex{particle.position + across * (x - 0.5F) + upward * (y - 0.5F),
                      uv.min() + uv.size() * Vec2(x, y), shade};
    };
    canvas.DrawQuad(sprite ? sprite->texture.get() : nullptr,
                    {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

}  // namespace Tarvo
