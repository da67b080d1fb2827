#pragma once

#include <vector>

#include "engine/draw/pictures/sprite.h"
#include "engine/math/color.h"
#include "engine/tween/curve.h"

namespace Tarvo {

/// A number that each particle draws for itself: `0.5F` or `{0.3F, 0.6F}`.
struct Between {
    Between(float value = 0) : min(value), max(value) {}
    Between(float least, float greatest) : min(least), max(greatest) {}

    float min;
    float max;
};

/// Where particles are born. All shapes lie across the z axis.
struct ParticleShape {
    /// On a `Disc` or `Ring` a particle starts in the direction in which it flies off.
    enum class Kind { Disc, Ring, Box };

    Kind kind = Kind::Disc;
    Vec3 position{0};
    float radius = 0;
    /// Of a `Box`.
    Vec2 size{0};
    /// Scatters the particles along z, over this much in all, so that steered ones arrive in turn.
    float thickness = 0;
};

/// Particles that are born together, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

/// What a particle system emits. Lengths are in the system's local units, times in scaled seconds,
/// and angles in degrees, counterclockwise from the right.
struct ParticleSettings {
    /// Whether particles move along with the system or stay behind in the world.
    enum class Space { Local, World };

    /// The length of one cycle of emission.
    float duration = 1;
    bool loop = false;
    /// Plays whenever the object becomes active.
    bool playAutomatically = true;
    int maxParticles = 200;
    Space space = Space::Local;

    bool emissionEnabled = true;
    /// Particles per second, besides the bursts.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;

    /// Each particle picks one of the sprites and one of the colours. Without sprites it is a plain
    /// square, without colours white.
    std::vector<SpritePtr> sprites;
    std::vector<Color> colors;
    /// Adds its light to what lies below.
    bool glows = false;

    Between lifetime = 1;
    Between direction{0, 360};
    Between speed = 0;
    /// The width; the height follows the sprite.
    Between size = 1;
    Between rotation = 0;
    /// Degrees per second.
    Between spin = 0;
    /// Adds the direction of flight to the rotation, for sparks and streaks.
    bool alignToVelocity = false;

    /// The downward acceleration.
    float gravity = 0;
    /// The rate at which speed decays, per second.
    float drag = 0;

    /// Factors over a particle's life, which runs from 0 to 1.
    Curve<float> sizeOverLife;
    Curve<float> alphaOverLife;
    Curve<Color> colorOverLife;
};

}  // namespace Tarvo
